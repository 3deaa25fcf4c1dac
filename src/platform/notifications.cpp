/*
 * Holds notifications until their time comes and keeps them in a JSON file between runs. The
 * constructor loads the channels and the pending entries, and later changes to the pending ones
 * rewrite the whole file. Nothing here watches the clock, so ShowDue has to be called with the
 * current time. A channel must be known before Send accepts a notification for it.
 */
#include "platform/notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"

namespace hk::platform {

NotificationSchedule::NotificationSchedule(std::filesystem::path file, Desktop& desktop)
    : file_(std::move(file)), desktop_(desktop) {
    const std::optional<std::string> contents = ReadFile(file_);
    if (!contents) return;
    try {
        const auto schedule = nlohmann::json::parse(*contents);
        // What was read before an error is kept: if the third entry lacks its title, the channels
        // and the first two entries stay.
        schedule.at("channels").get_to(highImportanceByChannel_);
        for (const auto& entry : schedule.at("pending")) {
            const auto text = [&](const char* key) { return entry.at(key).get<std::string>(); };
            // The stored offset keeps the moment right when the zone changes: 18:30+01:00 is read
            // as 19:30 on a device at +02:00. An unreadable time drops just its own entry.
            if (const auto fireTime = DateTime::ParseIso(text("fireTime"))) {
                pending_.push_back({text("channel"), text("title"), text("text"), *fireTime});
            }
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is ignored: {}", file_.string(), error.what());
    }
}

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    // Changes memory alone; the file gets it with the next Save.
    highImportanceByChannel_[channel.id] = channel.highImportance;
}

void NotificationSchedule::DeleteChannel(std::string_view channelId) {
    highImportanceByChannel_.erase(std::string(channelId));
    std::erase_if(pending_, [&](const Notification& entry) { return entry.channelId == channelId; });
    Save();
}

void NotificationSchedule::Send(const Notification& notification) {
    if (!highImportanceByChannel_.contains(notification.channelId)) return;
    pending_.push_back(notification);
    Save();
}

void NotificationSchedule::CancelAllDisplayed(DateTime now) {
    // Due includes `now` itself, the exact counterpart of the test in ShowDue. When nothing was
    // due, the file is not written.
    if (std::erase_if(pending_, [&](const Notification& entry) { return entry.fireTime <= now; }) > 0) Save();
}

void NotificationSchedule::ShowDue(DateTime now) {
    for (const Notification& entry : pending_) {
        if (entry.fireTime > now) continue;
        // An entry from the file may name an unlisted channel, which this lookup adds as not
        // important.
        desktop_.Notify(entry.title, entry.text, highImportanceByChannel_[entry.channelId]);
    }
    // Has to follow the loop, which still reads these entries. They go whether or not the desktop
    // could show them, so each is tried once.
    CancelAllDisplayed(now);
}

void NotificationSchedule::Save() const {
    auto pending = nlohmann::json::array();
    for (const Notification& entry : pending_) {
        pending.push_back({{"channel", entry.channelId},
                           {"title", entry.title},
                           {"text", entry.text},
                           {"fireTime", entry.fireTime.ToIso()}});
    }
    const nlohmann::json schedule{{"channels", highImportanceByChannel_}, {"pending", pending}};
    // After a failed write the entries remain in memory, and the next Save writes them all again.
    if (!WritePrivateFile(file_, schedule.dump(2) + '\n'))
        Log::Warning("{} could not be saved", file_.string());
}

}  // namespace hk::platform
