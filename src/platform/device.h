#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hk::platform {

inline constexpr std::string_view kProductName = "Heartkeep";
inline constexpr std::string_view kPackageIdentifier = "game.heartkeep";

/// What the game may know about the machine that it runs on.
class Device {
public:
    /// `cloudUrl` says what has to be within reach for the device to count as online.
    explicit Device(std::string_view cloudUrl);

    std::string name;
    /// The same on every run, and of no use for telling this machine apart outside the game.
    std::string id;
    std::string platformName = "Linux";
    /// The two-letter code of the user's language, such as "es".
    std::string systemLanguage;

    /// The language's English name, or its code when we know none.
    std::string SystemLanguageName() const;

    /// Whether the online features can be reached. They always can while they run on this machine.
    bool IsOnline() const;
    /// Pulls the cable, or plugs it in, for tests and scripts; nothing goes back to asking the system.
    void ForceOnline(std::optional<bool> online) { forcedOnline_ = online; }

private:
    bool needsNetwork_;
    std::optional<bool> forcedOnline_;
};

}  // namespace hk::platform
