/*
 * Builds gift cells and fills them. `GiftPreview::Setup` picks the frame by the gift's kind, then
 * shows either the hero part or the plain picture, and the count. `RewardsList` takes its cells
 * from a pool, all at once through `Setup` or one by one through `SetupAction`; both begin with
 * `Clear`, which stops a reveal in progress and hands the old rows back. The `kit` functions at
 * the end build a lone cell, and a grid whose list uses the `RewardRow` template.
 */
#include "game/foundation/effects/gift_preview.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/tone_art.h"
#include "game/foundation/pooling.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

constexpr float kSecondsPerRow = 0.2f;

/// Gold for what is kept for good; otherwise a colour that the icon stands out against.
kit::Tone ToneOf(GiftKind kind) {
    switch (kind) {
        case GiftKind::hero:
        case GiftKind::tower: return kit::Gold;
        case GiftKind::gem:
        case GiftKind::exp: return kit::Blue;
        case GiftKind::crystal:
        case GiftKind::luckyGrass: return kit::Purple;
        case GiftKind::keySpin: return kit::Danger;
        case GiftKind::battlePassPoint: return kit::Go;
        case GiftKind::item: break;
    }
    return kit::Quiet;
}

/// Spans shares of the parent, since a grid decides how large a pooled cell is.
template <class T>
kit::Widget<T> Span(kit::Widget<T> widget, Vec2 from, Vec2 to) {
    // The picture's span from 0.15 to 0.85, for example, is 119 wide in a cell of 170 and grows
    // along with the cell.
    RectTransform::Of(widget.Fill()).SetAnchors(from, to);
    return widget;
}

kit::Widget<Label> AddCaption(Object& cell, std::string name) {
    auto caption =
        Span(kit::Label(cell, std::move(name), {}, 44), {0.06f, 0.03f}, {0.94f, 0.33f}).Tint(kWhite);
    caption->minScale = 0.3f;
    return caption;
}

void BuildGiftCell(Object& root) {
    root.Add<Image>("ui/panels/frame_grey").raycastTarget = false;
    auto& preview = root.Add<GiftPreview>();
    preview.picture = Span(kit::Icon(root, "gift"), {0.15f, 0.19f}, {0.85f, 0.89f});
    preview.countText = AddCaption(root, "Count");

    // Both looks are built into every cell, because a pooled one may show a hero now and something
    // else next; `Setup` switches between them.
    auto hero = kit::Box(root, "Hero").Fill().Hidden();
    preview.hero = hero.Add<HeroGiftSource>();
    preview.hero->image = Span(kit::Icon(hero, "helmet"), {0.1f, 0.1f}, {0.9f, 0.9f});
    preview.hero->heroNameText = AddCaption(hero, "HeroName");
}

const Template& RewardRow() {
    static const Template source("RewardRow", [](Object& root) {
        BuildGiftCell(root);
        // `Clear` switches rows off and pools them itself, so switching off alone must not do it
        // too.
        root.Add<ObjectPooled>().poolOnDisabled = false;
        root.Add<kit::Entrance>(kit::Entrance::Style::pop);
    });
    return source;
}

}  // namespace

void HeroGiftSource::Setup(HeroID heroID) {
    const HeroDatabase& entry = *ResourcesData::GetHeroDatabase(heroID);
    image->SetSprite(entry.avatar);
    heroNameText->SetText(entry.heroName);
}

void GiftPreview::Setup(const Gift& shown) {
    gift = shown;
    auto& frame = Require<Image>();
    frame.SetSprite(Format("ui/panels/{0}", kit::ArtOf(ToneOf(gift.kind)).frame));
    // Keeps the border in proportion: a frame shown at half its sprite's width gets a border scale
    // of 0.5. The cell must therefore have its size before `Setup` is called.
    frame.borderScale = frame.rectTransform().width() / frame.sprite->size().x;

    const bool isHero = gift.kind == GiftKind::hero;
    hero->object().SetActive(isHero);
    picture->object().SetActive(!isHero);
    if (isHero) {
        hero->Setup(gift.heroID);
    } else {
        picture->SetSprite(gift.GetSource());
    }
    // A count of zero or less gives an empty caption, which also wipes the number a reused cell
    // showed before.
    countText->SetText(gift.count > 0 ? Format("{1}{0}", gift.count, showExtension ? "x" : "") : "");
}

void RewardsList::Setup(std::span<const Gift> gifts) {
    Clear();
    for (const Gift& gift : gifts) AddRow(gift);
}

RoutineHandle RewardsList::SetupAction(std::vector<Gift> gifts) {
    Clear();
    return StartRoutine(IEAction(std::move(gifts)));
}

// Takes the gifts by value, since the loop outlives the call that started it. Four gifts appear at
// about 0, 0.2, 0.4 and 0.6 seconds.
Routine RewardsList::IEAction(std::vector<Gift> gifts) {
    for (const Gift& gift : gifts) {
        AddRow(gift);
        co_await RealSeconds(kSecondsPerRow);
    }
}

void RewardsList::Clear() {
    // Stopped first, or an unfinished reveal would go on adding its old gifts to the new list.
    StopAllRoutines();
    for (Object* row : std::exchange(pools, {})) {
        row->SetActive(false);
        row->Require<ObjectPooled>().PoolObject();
    }
}

void RewardsList::AddRow(const Gift& gift) {
    auto& row = PoolingManager::Take<GiftPreview>(source, object());
    // Sized by hand before `Setup`, which derives the border scale from the width and cannot wait
    // for the grid to lay the row out.
    if (const auto* grid = Get<GridLayout>()) RectTransform::Of(row.object()).SetSize(grid->cellSize);
    row.Setup(gift);
    pools.emplace_back(row.object());
}

kit::Widget<GiftPreview> kit::GiftCell(Object& parent, float size) {
    Object& cell = Box(parent, "Gift", Vec2{size});
    BuildGiftCell(cell);
    return cell.Require<GiftPreview>();
}

kit::Widget<RewardsList> kit::Rewards(Object& parent, float cellSize, int columns) {
    // The gap is an eighth of a cell: 22 for cells of 176.
    auto grid = Grid(parent, Vec2{cellSize}, columns, Vec2{cellSize / 8}).Named("Rewards");
    grid->alignLastRow = true;
    auto& list = grid.Add<RewardsList>();
    list.source = &RewardRow();
    return list;
}

}  // namespace hk
