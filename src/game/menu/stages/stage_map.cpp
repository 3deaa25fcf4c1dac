#include "game/menu/stages/stage_map.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"
#include "game/menu/stages/board_select_level.h"

namespace hk {
namespace {

constexpr float kSecondsBeforeScroll = 1;
constexpr float kSignFadeSeconds = 0.2f;
/// In interface units; more than a sign bobs.
constexpr float kSignClearance = 16;

/// The normalized position that has the button in the middle; none when the whole map is in view.
std::optional<Vec2> PositionOf(const ScrollRectFixed& view, const StageItem* item) {
    const float extra = view.content->height() - view.viewport().height();
    if (!item || extra <= 0) return std::nullopt;
    return Vec2{0, Clamp01((extra / 2 + item->transform().localPosition().y) / extra)};
}

}  // namespace

void Star::SetStar(int star) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < star);
}

void Star::ActionNewStar(int star) {
    if (star > 0) stars.at(star - 1)->Require<Animator>().Restart("appear");
}

int StageItem::stage() const {
    const Object& page = *object().parent()->parent();
    return page.siblingIndex() * kStagesPerPage + object().siblingIndex() + 1;
}

void StageItem::Select() {
    if (stage() <= GameDatas::StageCurrent()) object().GetInParent<StageTable>()->Select(*this);
}

void StageItem::Start() {
    const int number = stage();
    const bool passed = GameDatas::IsStagePassed(number);
    for (Label* text : stageTexts) text->SetText(std::to_string(number));
    passObj->SetActive(passed);
    starObj->SetActive(passed);
    currentObj->SetActive(!passed && number == GameDatas::StageCurrent());
    lockedObj->SetActive(number > GameDatas::StageCurrent());

    const int stars = GameDatas::GetStarStage(number);
    star->SetStar(stars);
    if (GameDatas::GetOldStarStage(number) < stars) {
        star->ActionNewStar(stars);
        GameDatas::SetOldStarStage(number, stars);
    }
}

void StageIntroduction::Start() {
    // The captions hang below the medallions, so the sign reaches as far as all its parts.
    for (RectTransform* part : object().GetAllInChildren<RectTransform>()) parts_.emplace_back(part);
    object().SetActive(!GameDatas::IsStagePassed(stage));
}

void StageIntroduction::LateUpdate() {
    if (!cover) return;
    Rect extent = RectTransform::Of(object()).WorldRect();
    for (const RectTransform* part : parts_) {
        const Rect box = part->WorldRect();
        extent = {glm::min(extent.min, box.min), glm::max(extent.max, box.max)};
    }
    // A sign bobs: once tucked away, it waits until it is well clear before it comes back.
    Rect covered = cover->WorldRect();
    if (tucked_) covered.min.y -= kSignClearance * glm::length(cover->transform().matrix().y);
    tucked_ = extent.Overlaps(covered);
    group->alpha = MoveTowards(group->alpha, tucked_ ? 0.0f : 1.0f, Time::realDelta() / kSignFadeSeconds);
}

void StageTable::Awake() {
    const auto items = object().GetAllInChildren<StageItem>();
    stageItems.assign(items.begin(), items.end());
}

Routine StageTable::IEStart() {
    const int stage =
        GameSetup::gameMode == GameMode::normal ? GameSetup::stageSelected : GameDatas::StageCurrent();
    // The curtain opens on the stage before, so that the glide is short and a new star is seen arriving.
    auto& view = *object().GetInChildren<ScrollRectFixed>();
    view.SetNormalizedPosition(PositionOf(view, GetStageItem(stage - 1)).value_or(Vec2{0, 0}));
    co_await Seconds(kSecondsBeforeScroll);
    ScrollToStage(stage);
}

void StageTable::Select(const StageItem& item) {
    if (Object* board = Board_UIs::Instance->OpenAndReturnBoard("BoardSelectLevel")) {
        board->Require<BoardSelectLevel>().Setup(item.stage());
    }
    ScrollToStage(item.stage());
}

void StageTable::ScrollToStage(int stage) {
    // The player's or a guide's choice overrules a first scroll that is still to come.
    StopAllRoutines();
    auto& view = *object().GetInChildren<ScrollRectFixed>();
    if (const auto position = PositionOf(view, GetStageItem(stage))) view.SetPosition(*position, 0);
}

StageItem* StageTable::GetStageItem(int stage) const {
    const auto found =
        std::ranges::find(stageItems, stage, [](const StageItem* item) { return item->stage(); });
    return found == stageItems.end() ? nullptr : found->get();
}

}  // namespace hk
