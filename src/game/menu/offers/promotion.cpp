/*
 * Shows one of three banners on a board and opens the link of the one that is pressed.
 * `BuildBoardAds` creates all three hidden from a data file, and `BoardAds::OnBegin` then picks
 * one by how often the board has popped. Opening pauses the audio listener and `OnDisable` resumes
 * it, so the two must stay paired or the game remains silent.
 */
#include "game/menu/offers/promotion.h"

#include "engine/assets/data.h"
#include "engine/audio/audio.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/services/link.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

constexpr int kPopsPerBanner = 3;

// `name` is the key in the data file and also becomes the object's name, which `AdsItem::Download`
// puts into its analytics event. Renaming a banner therefore changes both.
Object& AddBanner(Object& dialog, const Data& games, const std::string& name) {
    const Data game = games[name];
    auto banner = kit::Column(dialog).Named(name).Hidden();
    auto& item = banner.Add<AdsItem>();
    game.Field("linkAndroid", item.linkAndroid);
    game.Field("linkIOS", item.linkIOS);
    auto poster = kit::Box(banner, "Poster", {788, 632});
    kit::Picture(poster, game["poster"].As<std::string>()).Fill(Padding::All(8))->mode = Image::Mode::Cover;
    AddGoldFrame(poster);
    kit::Label(banner, "Slogan", kit::Key(game["slogan"].As<std::string>()), 40);
    kit::Button(banner, "Download", kit::Key("promotion_download"), kit::Go, {480, 132})
        .OnClick(item, &AdsItem::Download);
    return banner;
}

}  // namespace

void BoardAds::OnBegin() {
    AudioListener::SetPaused(true);
    // Whole-number division: counts 0 to 2 give turn 0, and 3 to 5 give turn 1. From 6 on the turn
    // is 2 or more and the last banner stays, since the turns do not wrap around.
    const int turn = GameDatas::GetCountPopBoard(BoardID::boardAds) / kPopsPerBanner;
    adsVondrel->SetActive(turn < 1);
    adsQuibb2->SetActive(turn == 1);
    adsHarrowen4->SetActive(turn > 1);
}

void BoardAds::OnDisable() {
    AudioListener::SetPaused(false);
}

void AdsItem::Download() {
    Link::Open(linkGame());
    GameAnalytics::LogEventWatchVideo(Format("ads_{0}", object().name()));
}

void BuildBoardAds(Object& root) {
    auto& board = root.Add<BoardAds>();
    auto dialog =
        kit::Dialog(root, {900, 0}, {.title = kit::Key("more_games"), .closable = true, .ribbon = kit::Blue});
    ReadData("catalogue/promotions.json", [&](const Data& games) {
        board.adsVondrel = AddBanner(dialog, games, "Vondrel");
        board.adsQuibb2 = AddBanner(dialog, games, "Quibb2");
        board.adsHarrowen4 = AddBanner(dialog, games, "Harrowen4");
    });
}

}  // namespace hk
