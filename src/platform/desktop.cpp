/*
 * Starts the desktop's own helper programs, with links and notifications as separate arguments.
 * OpenUrl and Notify record what they were given and pass a list of words to Launch, which does
 * not wait for the program. True therefore means that it was started (or that the desktop is
 * headless), not that the user saw anything.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device.h"

namespace hk::platform {
namespace {

/// The opener would also take a path, or an option of its own, so only a text with a scheme gets that far.
bool IsLink(std::string_view url) {
    // Without a colon, as in "/home/a", the scheme is the whole text, and the size test below
    // turns it away. "-x:y" and "C:/a" fail on their letters.
    const std::string_view scheme = url.substr(0, url.find(':'));
    const auto isSchemeLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    return !scheme.empty() && scheme.size() < url.size() && scheme != "file" &&
           std::ranges::all_of(scheme, isSchemeLetter) && std::ranges::none_of(url, isControl);
}

}  // namespace

bool Desktop::OpenUrl(std::string_view url) {
    if (!IsLink(url)) return false;
    lastUrl_ = url;
    return Launch({"xdg-open", lastUrl_});
}

bool Desktop::Notify(std::string_view title, std::string_view text, bool urgent) {
    lastNotification_ = fmt::format("{}: {}", title, text);
    // The "--" keeps a title that begins with a dash from being read as an option.
    return Launch({"notify-send", fmt::format("--app-name={}", kProductName),
                   urgent ? "--urgency=normal" : "--urgency=low", "--", std::string(title),
                   std::string(text)});
}

bool Desktop::Launch(std::vector<std::string> command) {
    if (headless_) return true;
    // Collects the children that have ended, which would otherwise stay as zombies. For one still
    // running waitpid gives 0, and it is kept.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    children_.push_back(child);
    return true;
}

std::string EscapeUrlValue(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 128 up are escaped whatever the locale says of them: "é" in UTF-8 becomes
        // "%C3%A9".
        const bool plain =
            byte < 128 && (std::isalnum(byte) || kUnreserved.find(c) != std::string_view::npos);
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace hk::platform
