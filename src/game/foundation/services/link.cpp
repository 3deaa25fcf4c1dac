/*
 * Builds outside addresses from the platform settings, adds device and player details to the
 * feedback mail, and opens addresses through the desktop service. A missing setting travels as an
 * empty string from the builders to Open, which answers an address that did not open with a notice
 * and false.
 */
#include "game/foundation/services/link.h"

#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "platform/services.h"
#include "version.h"

namespace hk::Link {
namespace {

using platform::EscapeUrlValue;
using platform::Services;

std::string FeedbackBody() {
    const platform::Device& device = Services::Get().device();
    // Each part brings its own leading separator, so they can be joined as they are: Map with 12
    // gives " - Map: 12".
    const auto part = [](std::string_view label, const auto& value) {
        return Format(" - {0}: {1}", label, value);
    };
    return part("Device", device.name) + part("Platform", device.platformName) +
           part("Language", device.SystemLanguageName()) + part("Ver", kVersion) +
           part("ID", GameDatas::playerID()) + part("Map", GameDatas::StageCurrent()) +
           " - Your feedback: [Please write your feedback after this section]";
}

}  // namespace

std::string linkGame() {
    const std::string& page = Services::Get().settings().storePageUrl;
    // The id is appended as the first query value, so the page in the settings must not have a
    // query of its own.
    return page.empty() ? page : Format("{0}?id={1}", page, platform::kPackageIdentifier);
}

std::string linkStore() {
    return Services::Get().settings().developerPageUrl;
}

std::string groupSocial() {
    return Services::Get().settings().socialGroupUrl;
}

std::string GetLinkMail(std::string_view topic) {
    const std::string& recipients = Services::Get().settings().feedbackRecipients;
    if (recipients.empty()) return {};
    const std::string subject = Format("{0} - {1}", platform::kProductName, topic);
    // Escaping keeps the spaces, and any & in a device name, from breaking up the query.
    return Format("mailto:{2}?subject={0}&body={1}", EscapeUrlValue(subject), EscapeUrlValue(FeedbackBody()),
                  recipients);
}

bool Open(std::string_view url) {
    const bool opened = Services::Get().desktop().OpenUrl(url);
    if (!opened) GameNotice::PushNoticeCommingSoon();
    return opened;
}

}  // namespace hk::Link
