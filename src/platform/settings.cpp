#include "platform/settings.h"

#include "engine/assets/data.h"

namespace hk::platform {

void Read(const Data& data, Settings& settings) {
    data.Optional("developer", settings.developer);
    data.Optional("openMap", settings.openMap);
    data.Optional("testService", settings.testService);
    data.Optional("admins", settings.admins);
    data.Optional("cloudUrl", settings.cloudUrl);
    data.Optional("timeServerHost", settings.timeServerHost);
    data.Optional("timeServerPort", settings.timeServerPort);
    data.Optional("promotionListUrl", settings.promotionListUrl);
    data.Optional("storePageUrl", settings.storePageUrl);
    data.Optional("developerPageUrl", settings.developerPageUrl);
    data.Optional("socialGroupUrl", settings.socialGroupUrl);
    data.Optional("socialPageUrl", settings.socialPageUrl);
    data.Optional("privacyUrl", settings.privacyUrl);
    data.Optional("feedbackRecipients", settings.feedbackRecipients);
}

}  // namespace hk::platform
