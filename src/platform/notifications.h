#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace hk::platform {

class Desktop;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
};

/// Local notifications that are shown at a later time.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Takes the channel's pending notifications with it.
    virtual void DeleteChannel(std::string_view channelId) = 0;
    /// A notification on a channel that is not registered is dropped.
    virtual void Send(const Notification& notification) = 0;
    /// Removes those whose time has come.
    virtual void CancelAllDisplayed(DateTime now) = 0;
};

/// A schedule kept in a file. What comes due while the game runs appears as a desktop notification.
class NotificationSchedule final : public Notifications {
public:
    NotificationSchedule(std::filesystem::path file, Desktop& desktop);

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view channelId) override;
    void Send(const Notification& notification) override;
    void CancelAllDisplayed(DateTime now) override;

    void ShowDue(DateTime now);
    const std::vector<Notification>& pending() const { return pending_; }

private:
    void Save() const;

    std::filesystem::path file_;
    Desktop& desktop_;
    std::map<std::string, bool> highImportanceByChannel_;
    std::vector<Notification> pending_;
};

}  // namespace hk::platform
