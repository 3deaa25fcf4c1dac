/*
 * Reads the latest published version from the cloud, compares it with the installed one and offers
 * the store when this build is behind. Text from either side goes through `Version::Parse`, and
 * anything malformed becomes none, which makes `OfferUpdate` do nothing.
 */
#include "game/online/game_version.h"

#include <charconv>

#include <fmt/format.h>

#include "game/foundation/popups/game_notice.h"
#include "game/foundation/services/link.h"
#include "game/foundation/text/text.h"
#include "game/online/busy.h"
#include "game/online/cloud_json.h"
#include "version.h"

namespace hk {
namespace {

constexpr std::size_t kFewestParts = 2;
constexpr std::size_t kMostParts = 4;

// Each `GetVersion` replaces this handle, so `CancelProcess` reaches only the latest request.
RoutineHandle getVersion;

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    // With "1.4", `start` goes 0, 2, 4 and the loop ends past size 3. The `<=` lets "1." reach an
    // empty last part, which fails to parse, so a trailing dot is refused.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string_view digits = text.substr(start, text.find('.', start) - start);
        int part = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), part);
        // The end check refuses "4b", of which `from_chars` would accept the 4. The sign needs its
        // own test, as "-0" would otherwise pass for 0.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('-'))
            return std::nullopt;
        version.parts.push_back(part);
        start += digits.size() + 1;
    }
    if (version.parts.size() < kFewestParts || version.parts.size() > kMostParts) return std::nullopt;
    return version;
}

std::string Version::ToString() const {
    return fmt::to_string(fmt::join(parts, "."));
}

void GameVersion::GetVersion(std::function<void(const std::optional<Version>&)> callback) {
    getVersion = CloudDatabaseManager::DownloadDatabase(
        versionPath, Busy([callback](const Snapshot& snapshot) {
            Call(callback, Version::Parse(ParseRecord<std::string>(snapshot).value_or("")));
        }));
}

void GameVersion::PushVersion(const Version& version) {
    CloudDatabaseManager::UploadDatabase(versionPath, version.ToString());
}

void GameVersion::CancelProcess() {
    CloudDatabaseManager::StopProcess(getVersion);
}

bool GameVersion::OfferUpdate(const std::optional<Version>& latest) {
    const auto installed = Version::Parse(kVersion);
    // Parts compare as numbers from the left, so 1.4.2 is older than 1.10.0.
    if (!latest || !installed || *installed >= *latest) return false;
    GameNotice::PushConfirm(Text("notice_updateGame", latest->ToString()),
                            [] { Link::Open(Link::linkGame()); });
    return true;
}

}  // namespace hk
