/*
 * Gathers what the system says of the machine: its name, the user's language, an id derived from
 * it and whether it has a network. The constructor fills in the first three once, while IsOnline
 * looks at the interfaces afresh when it needs them. It does not need them when the cloud address
 * is empty or on this machine, or when an answer has been forced.
 */
#include "platform/device.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "platform/data_folder.h"

namespace hk::platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"de", "German"},  {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
    {"ru", "Russian"}, {"tr", "Turkish"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string HostName() {
    // The last byte stays zero, so a name cut short is still terminated.
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "Unknown";
}

std::string LanguageOfLocale() {
    // The first variable that is set and not empty decides: "pt_BR.UTF-8" gives "pt", and
    // "C.UTF-8" gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

bool IsOnThisMachine(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    const std::string_view host = url.substr(0, url.find_first_of(":/"));
    // The host ends at the first colon, which leaves just "[" of "[::1]:80", so that address is
    // matched against the whole rest.
    return url.empty() || host == "localhost" || host.starts_with("127.") || url.starts_with("[::1]");
}

bool HasNetworkAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface may be listed without an address, and entries of other families do not
        // count.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

Device::Device(std::string_view cloudUrl)
    : name(HostName()), systemLanguage(LanguageOfLocale()), needsNetwork_(!IsOnThisMachine(cloudUrl)) {
    // Falls back on `name`, which is set by now. The hash is padded with zeros to 16 hex digits.
    const std::string machine = ReadFile("/etc/machine-id").value_or(name);
    id = fmt::format("{:016x}", std::hash<std::string>{}(std::string(kPackageIdentifier) + machine));
}

std::string Device::SystemLanguageName() const {
    for (const auto& [code, languageName] : kLanguageNames) {
        if (code == systemLanguage) return std::string(languageName);
    }
    return systemLanguage;
}

bool Device::IsOnline() const {
    if (forcedOnline_) return *forcedOnline_;
    // A running interface with an address is enough. Nothing is sent, so the server may still not
    // answer.
    return !needsNetwork_ || HasNetworkAddress();
}

}  // namespace hk::platform
