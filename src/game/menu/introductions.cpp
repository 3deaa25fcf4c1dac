/*
 * Builds three introduction boards that share a dialog, a showcase and a button to continue. For
 * heroes and towers a builder creates blank widgets and stores references to them in the board
 * component; `Setup` must follow with an ID to fill them from the database. The tournament's board
 * takes no data, so its content is complete once built.
 */
#include "game/menu/introductions.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

// Leaves a margin of 56 on either side within the dialog's width of 980.
constexpr float kWidth = 868;

Object& AddDialog(Object& root, const char* titleKey, kit::Tone ribbon) {
    return kit::Dialog(root, {980, 0}, {.title = kit::Key(titleKey), .closable = true, .ribbon = ribbon});
}

/// Hangs over the showcase's lower edge.
Label& AddNamePlate(Object& showcase, std::string name) {
    // `name` identifies the widget and is not its caption. The text starts empty, and the returned
    // label lets `Setup` write it.
    const kit::Captioned plate = kit::Tag(showcase, std::move(name), {}, kit::Gold, {420, 80});
    plate.root.Pin(Align::Bottom, 0, 24);
    return *plate.label;
}

void AddContinue(Object& dialog) {
    // The handler refers to the dialog, which contains the button and so must exist whenever it is
    // pressed.
    kit::Button(dialog, "Continue", kit::Key("continue"), kit::Go, {420, 128}).OnClick(dialog, [&dialog] {
        kit::CloseScreenOf(dialog);
    });
}

}  // namespace

void BoardIntroduceHero::Setup(HeroID heroID) {
    // The ID must have an entry in the catalogue, as the result is used without a test.
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    // A hero may have no voices; the test keeps `Pick` from choosing out of an empty list.
    if (!hero->voices.empty()) AudioManager::PlaySoundStatic(Random::Pick(hero->voices));
    heroNameText->SetText(hero->heroName);
    portrait->SetSprite(hero->preview);
    skillItem->Setup(*hero);
    for (HeroIntrinsicItem* item : intrinsicItems) item->Setup(hero);
}

void BoardIntroduceTower::Setup(TowerID towerID) {
    const TowerDatabase* tower = ResourcesData::GetTowerDatabase(towerID);
    towerNameText->SetText(tower->towerName());
    picture->SetSprite(tower->icon);
    for (TowerIntrinsicItem* item : intrinsicItems) item->Setup(tower);
}

void BuildBoardIntroduceHero(Object& root) {
    auto& board = root.Add<BoardIntroduceHero>();
    Object& dialog = AddDialog(root, "introduce_hero", kit::Danger);
    auto showcase = AddShowcase(dialog, "dawn", {kWidth, 470}, {});
    board.portrait = kit::Picture(showcase, "", {430, 430}).At(Align::Bottom, 0, 18);
    board.heroNameText = AddNamePlate(showcase, "IntroducedHero");
    board.skillItem = AddHeroSkill(dialog, kWidth);
    board.intrinsicItems = AddHeroIntrinsics(dialog, kWidth);
    AddContinue(dialog);
}

void BuildBoardIntroduceTower(Object& root) {
    auto& board = root.Add<BoardIntroduceTower>();
    Object& dialog = AddDialog(root, "introduce_tower", kit::Blue);
    auto showcase = AddShowcase(dialog, "frost", {kWidth, 400}, {});
    board.picture = kit::Picture(showcase, "", {310, 310}).At(0, 22);
    // Added to the picture's own object, so the name plate beside it is not affected.
    board.picture->object().Add<kit::Bob>();
    board.towerNameText = AddNamePlate(showcase, "IntroducedTower");
    board.intrinsicItems = AddTowerIntrinsics(dialog, kWidth);
    AddContinue(dialog);
}

void BuildBoardIntroduceTournament(Object& root) {
    root.Add<BoardIntroduceTournament>();
    Object& dialog = AddDialog(root, "introduce_tournament", kit::Purple);
    // The cards are 320 wide and centred 280 to either side, so they reach inward to 120. The cup,
    // 400 wide, reaches outward to 200 and overlaps each by 80, which is where the order of this
    // list matters.
    AddShowcase(dialog, "night", {kWidth, 440},
                {{"cards/heroes/voka", {-280, 0}, 320},
                 {"cards/heroes/andor", {280, 0}, 320},
                 {"menu/prizes/cup", {0, 10}, 400}});
    AddExplanation(dialog, "wave", "introduce_tournament_1");
    AddExplanation(dialog, "ranking", "introduce_tournament_2");
    AddExplanation(dialog, "chest", "introduce_tournament_3");
    AddContinue(dialog);
}

}  // namespace hk
