// The list of promoted games and their banners are downloaded from the web: a list that cannot be read
// shows no banner, a picture that cannot be decoded keeps its banner's spinner, and a store link opens
// only if it is a web address.

#include "engine/render/texture.h"
#include "engine/ui/rich_text.h"
#include "fuzz/fuzz_target.h"
#include "game/online/promotion/more_game.h"
#include "platform/http.h"

HEARTKEEP_FUZZ_TARGET(promotion_list) {
    using namespace hk;
    for (const moreGame::LinkStruct& link : moreGame::ReadLinks(input)) {
        ParsePlainText(link.title, 34);
        platform::IsWebUrl(link.storeLink);
        platform::IsWebUrl(link.imageUrl);
    }
    const Bitmap picture = Bitmap::Decode(input);
    fuzz::Check(picture.empty() ||
                picture.rgba.size() ==
                    std::size_t{4} * static_cast<std::size_t>(picture.width * picture.height));
}
