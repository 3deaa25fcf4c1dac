#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/account.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/cloud_client.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace hk::platform {

/// Something about their save that the player has to be told.
enum class SaveProblem { damagedFileSetAside, cannotWrite };

/// Everything that the game gets from the machine. One exists at a time; it is made before the first scene
/// and outlives the last, and saves what is pending when it goes.
class Services {
public:
    struct Options {
        /// Empty for the user's own data folder.
        std::filesystem::path dataDir{};
        /// Starts a scripted clock at this time, in place of the real one.
        std::optional<DateTime> scriptedNow{};
        /// Overrides the setting.
        std::optional<std::string> cloudUrl{};
        /// Opens no links, shows no notifications, and ignores the user's language.
        bool headless = false;
    };

    /// Throws, with a message for the player, on a data folder that is unusable or in use and on bad
    /// settings.
    explicit Services(const Options& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static Services& Get();

    /// Saves the frame's writes, moves a scripted clock on and shows the notifications that have come due.
    void EndFrame(double realSeconds);

    /// The oldest problem that the player has not been told about yet.
    std::optional<SaveProblem> TakeSaveProblem();

    const std::filesystem::path& dataDir() const { return folder_.path(); }
    Settings& settings() { return settings_; }
    Clock& clock() { return clock_; }
    Preferences& preferences() { return preferences_; }
    Device& device() { return device_; }
    Desktop& desktop() { return desktop_; }
    Account& account() { return account_; }
    Analytics& analytics() { return usageLog_; }
    Social& social() { return usageLog_; }
    Notifications& notifications() { return notifications_; }
    Http& http() { return http_; }
    /// Embedded or shared, as the settings say. Its requests are made as whoever is signed in.
    CloudClient& cloud() { return *cloud_; }
    /// Puts `cloud` in the place of the one in use, and answers that one: for a test that stands between
    /// the game and its cloud.
    std::unique_ptr<CloudClient> ReplaceCloud(std::unique_ptr<CloudClient> cloud) {
        cloud_.swap(cloud);
        return cloud;
    }

private:
    std::unique_ptr<CloudClient> ConnectCloud();
    void Save(double realSeconds);

    DataFolder folder_;
    Settings settings_;
    Clock clock_;
    Preferences preferences_;
    Device device_;
    Desktop desktop_;
    DeviceAccount account_;
    UsageLog usageLog_;
    NotificationSchedule notifications_;
    Http http_;
    std::unique_ptr<CloudClient> cloud_;

    std::vector<SaveProblem> saveProblems_;
    /// Set for as long as the disk refuses our writes.
    std::optional<double> secondsUntilSaveRetry_;
};

}  // namespace hk::platform
