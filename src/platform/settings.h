#pragma once

#include <string>
#include <vector>

namespace hk {
class Data;
}

namespace hk::platform {

/// The deployment's addresses, ids and developer switches; docs/settings.md describes each of them. An empty
/// address means that there is none.
struct Settings {
    bool developer = false;
    bool openMap = false;
    bool testService = false;
    std::vector<std::string> admins;

    std::string cloudUrl;
    std::string timeServerHost;
    int timeServerPort = 13;
    std::string promotionListUrl;

    std::string storePageUrl;
    std::string developerPageUrl;
    std::string socialGroupUrl;
    std::string socialPageUrl;
    std::string privacyUrl;
    std::string feedbackRecipients;
};

/// Takes over the keys that a file names, and leaves the others as they are.
void Read(const Data& data, Settings& settings);

}  // namespace hk::platform
