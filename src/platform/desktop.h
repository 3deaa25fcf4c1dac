#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hk::platform {

/// Hands links and notifications to the user's desktop, never through a shell. A headless one only remembers
/// what it was last given.
class Desktop {
public:
    explicit Desktop(bool headless) : headless_(headless) {}

    /// Opens a link in the program that the user has for it. False when `url` is no link (a file's path,
    /// say), or the desktop has no way to open one.
    bool OpenUrl(std::string_view url);
    /// False when the desktop cannot show notifications.
    bool Notify(std::string_view title, std::string_view text, bool urgent = false);

    const std::string& lastUrl() const { return lastUrl_; }
    const std::string& lastNotification() const { return lastNotification_; }

private:
    bool Launch(std::vector<std::string> command);

    bool headless_;
    std::string lastUrl_;
    std::string lastNotification_;
    std::vector<int> children_;
};

/// Percent-encodes a text for use as the value in a URL's query.
std::string EscapeUrlValue(std::string_view text);

}  // namespace hk::platform
