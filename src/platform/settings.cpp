/*
 * Copies the keys of a parsed settings file onto a `Settings` that already holds values, so that
 * one file can be laid over another. Addresses that the game asks over the web and the port are
 * checked as they are read.
 */
#include "platform/settings.h"

#include "engine/assets/data.h"
#include "platform/http.h"

namespace hk::platform {
namespace {

/// For an address that the game itself will ask; empty turns its feature off.
void ReadWebUrl(const Data& data, std::string_view key, std::string& url) {
    // The check looks at the resulting value, whether it was just read or was there before.
    data.Optional(key, url);
    if (!url.empty() && !IsWebUrl(url)) data[key].Fail("must start with http:// or https://");
}

void ReadPort(const Data& data, std::string_view key, int& port) {
    constexpr int kHighestPort = 65535;
    data.Optional(key, port);
    // 1 and 65535 pass, 0 and 65536 fail; without the key, the default of 13 stands and passes.
    if (port < 1 || port > kHighestPort) data[key].Fail("must be a port, from 1 to 65535");
}

}  // namespace

void Read(const Data& data, Settings& settings) {
    data.Optional("developer", settings.developer);
    data.Optional("openMap", settings.openMap);
    data.Optional("testService", settings.testService);
    data.Optional("admins", settings.admins);
    ReadWebUrl(data, "cloudUrl", settings.cloudUrl);
    data.Optional("timeServerHost", settings.timeServerHost);
    ReadPort(data, "timeServerPort", settings.timeServerPort);
    ReadWebUrl(data, "promotionListUrl", settings.promotionListUrl);
    data.Optional("storePageUrl", settings.storePageUrl);
    data.Optional("developerPageUrl", settings.developerPageUrl);
    data.Optional("socialGroupUrl", settings.socialGroupUrl);
    data.Optional("socialPageUrl", settings.socialPageUrl);
    data.Optional("privacyUrl", settings.privacyUrl);
    data.Optional("feedbackRecipients", settings.feedbackRecipients);
}

}  // namespace hk::platform
