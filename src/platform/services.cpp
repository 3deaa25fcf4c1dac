/*
 * Builds the platform's services one on top of the other and drives them once per frame. The
 * folder comes first, then the settings read from it, and the cloud last, since it draws on
 * settings, clock, account, device and HTTP. A file-wide pointer gives access to the one live
 * instance, and save troubles queue up until they are taken.
 */
#include "platform/services.h"

#include <stdexcept>
#include <thread>

#include "engine/assets/data.h"
#include "engine/core/log.h"

namespace hk::platform {
namespace {

constexpr double kSaveRetrySeconds = 3.0;

Services* running = nullptr;

// Three layers, the later winning: the loaded defaults, the data folder's own file if there is
// one, then the command line's cloud address. An empty address passes the check and selects the
// embedded cloud.
Settings LoadSettings(const std::filesystem::path& dataDir, const Services::Options& options) {
    auto settings = LoadData<Settings>("settings.json");
    const std::filesystem::path ownFile = dataDir / "settings.json";
    if (const auto overrides = ReadFile(ownFile)) {
        ParseData(*overrides, ownFile.string(), [&](const Data& data) { Read(data, settings); });
    }
    if (options.cloudUrl) {
        if (!options.cloudUrl->empty() && !IsWebUrl(*options.cloudUrl)) {
            throw std::runtime_error("--cloud: must start with http:// or https://");
        }
        settings.cloudUrl = *options.cloudUrl;
    }
    return settings;
}

}  // namespace

Services::Services(const Options& options)
    : folder_(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      settings_(LoadSettings(dataDir(), options)),
      clock_(options.scriptedNow),
      preferences_(dataDir() / "save.db"),
      device_(settings_.cloudUrl),
      desktop_(options.headless),
      account_(dataDir() / "account.json", desktop_),
      usageLog_(dataDir() / "usage.log", clock_),
      notifications_(dataDir() / "notifications.json", desktop_),
      cloud_(ConnectCloud()) {
    // Throwing here skips the destructor, so `running` still points to the first instance.
    if (running) throw std::logic_error("The platform's services are already running");
    if (options.headless) device_.systemLanguage = "en";
    if (preferences_.damagedFile()) saveProblems_.push_back(SaveProblem::damagedFileSetAside);
    running = this;
}

Services::~Services() {
    if (!preferences_.Commit()) Log::Error("The latest progress is lost: it could not be saved");
    running = nullptr;
}

Services& Services::Get() {
    if (!running) throw std::logic_error("The platform's services are not running");
    return *running;
}

std::unique_ptr<CloudClient> Services::ConnectCloud() {
    // Asked through `this` at each call, so a change of account shows without connecting again.
    const auto identity = [this]() -> cloud::Credentials {
        if (settings_.testService) return {device_.id, {}};
        return {account_.user().id, account_.secret()};
    };
    if (settings_.cloudUrl.empty()) return MakeEmbeddedCloud(dataDir() / "cloud.db", clock_, identity);
    return MakeRemoteCloud(settings_.cloudUrl, http_, identity);
}

void Services::EndFrame(double realSeconds) {
    Save(realSeconds);
    // A scripted run outpaces real time, but a server does not: frames slow down while it is being asked.
    if (clock_.IsScripted() && http_.Busy()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(realSeconds));
    }
    // Advanced before the notifications are checked, so that they are measured against the new
    // time.
    clock_.Advance(TimeSpan::FromSeconds(realSeconds));
    if (!notifications_.pending().empty()) notifications_.ShowDue(clock_.Now());
}

void Services::Save(double realSeconds) {
    // After a failure, commits pause: with frames of 0.5 s, five return early and the sixth brings
    // 3.0 down to 0 and tries again.
    if (secondsUntilSaveRetry_) {
        *secondsUntilSaveRetry_ -= realSeconds;
        if (*secondsUntilSaveRetry_ > 0) return;
    }
    if (preferences_.Commit()) {
        secondsUntilSaveRetry_.reset();
        return;
    }
    // Still set during a retry, so one unbroken run of failures is reported once; a successful
    // commit resets it.
    if (!secondsUntilSaveRetry_) saveProblems_.push_back(SaveProblem::cannotWrite);
    secondsUntilSaveRetry_ = kSaveRetrySeconds;
}

std::optional<SaveProblem> Services::TakeSaveProblem() {
    if (saveProblems_.empty()) return std::nullopt;
    const SaveProblem problem = saveProblems_.front();
    saveProblems_.erase(saveProblems_.begin());
    return problem;
}

}  // namespace hk::platform
