/*
 * Builds the scrolling stage map from catalogue data. BuildStageMap loads the description once,
 * makes a scroll view as tall as the data asks, and fills it from back to front with scenery,
 * signs and stage buttons. Places in the data count from the bottom edge while the widgets hang
 * from the centre, so each one passes through FromCentre. Stage numbers come from the order of the
 * stops, counted from 1. A button carries its passed, current and locked looks on top of one
 * another, and its StageItem holds a reference to each.
 */
#include "engine/animation/animator.h"
#include "engine/assets/data.h"
#include "engine/ui/canvas.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"
#include "game/menu/stages/stage_map.h"

namespace hk {
namespace {

/// "catalogue/stage_map.json". Places are measured from the middle of the map's bottom edge.
struct WorldMap {
    /// A picture, or a particle effect.
    struct Feature {
        std::string name;
        Vec2 at;
    };
    struct Stop {
        Vec2 at;
        /// The portrait of the stage's boss, if it has one.
        std::string boss;
    };

    float height = 0;
    std::vector<Feature> ground;
    std::vector<Feature> effects;
    std::vector<Feature> clouds;
    std::vector<Stop> stages;

    // Moves the origin from the bottom edge to the centre: on a map 2000 high, a place at y 300
    // becomes y -700, and x stays as it is.
    Vec2 FromCentre(Vec2 at) const { return at - Vec2{0, height / 2}; }
};

void Read(const Data& data, WorldMap::Feature& feature) {
    data.Field("name", feature.name);
    data.Field("at", feature.at);
}

void Read(const Data& data, WorldMap::Stop& stop) {
    data.Field("at", stop.at);
    // Without this entry the name stays empty, which AddSigns takes to mean that the stage has no
    // boss.
    data.Optional("boss", stop.boss);
}

void Read(const Data& data, WorldMap& map) {
    data.Field("height", map.height);
    data.Field("ground", map.ground);
    data.Field("effects", map.effects);
    data.Field("clouds", map.clouds);
    data.Field("stages", map.stages);
    // Buttons are numbered by position in this list, so a missing or extra entry would leave
    // stages without a button or make buttons without a stage.
    if (std::ssize(map.stages) != GameDatas::StageMax())
        data["stages"].Fail("needs one entry for each stage");
}

template <class T>
kit::Widget<T> Put(kit::Widget<T> widget, Vec2 at) {
    return widget.At(at.x, at.y);
}

Object& AddStar(Object& row, int index) {
    constexpr float kDelay = 0.9f;
    constexpr float kLanding = kDelay + 0.35f;
    // The three stars sit at side -1, 0 and 1. Index 0 lands at x -60, y -20 with a tilt of 18, so
    // the outer two hang lower and lean away from the larger middle one.
    const float side = static_cast<float>(index - 1);
    auto socket = kit::Icon(row, "star_empty", index == 1 ? 74 : 62)
                      .At(side * 60, -std::abs(side) * 20)
                      .Tilt(-side * 18);
    auto star = kit::Icon(socket, "star").Fill().Named(Format("Star{0}", index + 1));
    auto& animator = star.Add<Animator>();
    animator.AddState("idle", Time::kStep).Scale(star, {{0, 1}});
    // The step holds the star at scale 0 for the first 0.9 s. It then starts at 3.2, shrinks while
    // it turns, lands at 1.25 s slightly too small, and settles at full size at 1.45 s.
    animator.AddState("appear", kLanding + 0.2f)
        .Scale(star, {{0, 0, Ease::step},
                      {kDelay, 3.2f, Ease::in},
                      {kLanding, 0.8f, Ease::back},
                      {kLanding + 0.2f, 1}})
        .Rotate(star, {{kDelay, -200, Ease::in}, {kLanding, 0}});
    return star;
}

/// The button as it looks in one state.
Object& AddSeal(Object& root, StageItem& item, const char* state, Color numberColor = kWhite) {
    auto seal = kit::Box(root, state).Fill();
    auto picture = kit::Picture(seal, Format("menu/map/{0}", state));
    // Each look has its own number label, so one item collects three, and a change of the number
    // has to reach them all.
    item.stageTexts.push_back(
        kit::Label(picture, "Number", {}, 64).Size(110, 84).At(0, 14).Tint(numberColor));
    return seal;
}

void MarkAsCurrent(Object& seal, int stage) {
    // AddSeal has already put the picture in, so the rays are moved to the first place among the
    // children to lie behind it.
    kit::Rays(seal, 400, kit::kCream).object().SetSiblingIndex(0);
    auto pin = kit::Picture(seal, "menu/map/pin").At(0, 128);
    kit::Icon(pin, "battle", 72).At(0, 13);
    pin.Add<kit::Bob>(Vec2{0, 10}, 1.2f);
    kit::Tag(seal, "StageName", kit::Key(Format("name_stage_{0}", stage)), kit::Danger, {270, 56})
        .root.At(0, -92);
}

void AddStageButton(Object& container, int stage, Vec2 at) {
    auto root = Put(kit::Box(container, Format("Stage{0}", stage), {170, 160}), at);
    auto& item = root.Add<StageItem>();
    item.passObj = AddSeal(root, item, "passed");
    item.currentObj = AddSeal(root, item, "current");
    item.lockedObj = AddSeal(root, item, "locked", kit::kMuted);
    MarkAsCurrent(*item.currentObj, stage);
    kit::Icon(*item.lockedObj, "lock", 58).At(56, -38);

    auto stars = kit::Box(root, "Stars").At(0, 94);
    item.starObj = stars;
    item.star = stars.Add<Star>();
    for (int i = 0; i < GameDatas::kMaxStars; ++i) item.star->stars.emplace_back(AddStar(stars, i));
    kit::Tappable(root).OnClick(item, &StageItem::Select);
}

void AddStageButtons(Object& content, const WorldMap& map) {
    // Pages and containers all sit at the content's centre, so a button's local position is its place on the
    // map.
    auto pages = kit::Box(content, "Pages");
    Object* container = nullptr;
    for (int i = 0; i < std::ssize(map.stages); ++i) {
        // Stages 1 to 10 share the first container, and stage 11, at i = 10, opens the second. The
        // test also holds at i = 0, so the container is set before its first use. Anything else
        // put among the buttons would upset the stage number that an item derives from its place.
        if (i % StageItem::kStagesPerPage == 0)
            container = &kit::Box(kit::Box(pages, "Page"), "Buttons").object();
        AddStageButton(*container, i + 1, map.FromCentre(map.stages[i].at));
    }
}

void AddSign(Object& signs, std::string_view picture, const char* captionKey, kit::Tone tone) {
    auto sign = kit::Picture(signs, "ui/panels/medallion", {124, 124});
    kit::Picture(sign, picture, {108, 108});
    kit::Picture(sign, "ui/panels/ring", {124, 124});
    kit::Tag(sign, "Sign", kit::Key(captionKey), tone, {112, 42}).root.Pin(Align::Bottom, 0, 0);
}

/// Beside each stage, on the side with more room: its boss, and what reaching it unlocks.
void AddSigns(Object& content, const WorldMap& map) {
    for (int stage = 1; stage <= std::ssize(map.stages); ++stage) {
        const WorldMap::Stop& stop = map.stages[stage - 1];
        auto signs = kit::Row(content, 4).Named(Format("Signs{0}", stage));
        if (!stop.boss.empty()) AddSign(signs, stop.boss, "sign_boss", kit::Danger);
        for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
            if (hero->stageFree == stage) AddSign(signs, hero->avatar, "sign_new", kit::Go);
        }
        for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases()) {
            if (tower->stageFree == stage) AddSign(signs, tower->icon, "sign_new", kit::Go);
        }
        // Counted once the signs are in. A sign is 124 wide with a gap of 4, so the row's half
        // width grows by 64 per sign and its inner edge keeps the same distance from the stop: one
        // sign gives a reach of 168, two give 232.
        const float reach = 104 + 64 * static_cast<float>(signs.object().childCount());
        // A stop right of the middle gets its signs on the left. One exactly in the middle, at x
        // 0, gets them on the right.
        Put(signs, map.FromCentre(stop.at) + Vec2{stop.at.x > 0 ? -reach : reach, 36});
        signs.Add<kit::Bob>(Vec2{0, 6}, 2.4f);
        // The cover is left unset here, since the strip that hides the signs belongs to the page;
        // BuildTabHome fills it in after the map is built.
        auto& introduction = signs.Add<StageIntroduction>();
        introduction.stage = stage;
        introduction.group = signs.Add<CanvasGroup>();
    }
}

void AddScenery(Object& content, const WorldMap& map) {
    for (const auto& [name, at] : map.ground) Put(kit::Picture(content, name), map.FromCentre(at));
    for (const auto& [name, at] : map.effects)
        AddEffect(Put(kit::Box(content, "Weather"), map.FromCentre(at)), name);
    float period = 16;
    // Each cloud takes one second longer than the one before, 16, 17, 18 and so on, so they drift
    // out of step.
    for (const auto& [name, at] : map.clouds) {
        Put(kit::Picture(content, name), map.FromCentre(at)).Add<kit::Bob>(Vec2{70, 0}, period++);
    }
}

}  // namespace

void BuildStageMap(Object& root) {
    // Read on the first call and kept for the rest of the run, so building the page again does not
    // load the file again.
    static const auto map = LoadData<WorldMap>("catalogue/stage_map.json");
    root.Add<StageTable>();
    auto& view = kit::Box(root, "MapView").Fill().Add<ScrollRectFixed>();
    view.elastic = false;
    RectTransform& content = view.AddContent();
    content.SetSizeDelta({0, map.height});
    // The content's own origin is at its top.
    auto centre = kit::Box(content.object(), "World");
    // The order of these three calls is the drawing order: signs lie over the scenery, and buttons
    // over both.
    AddScenery(centre, map);
    AddSigns(centre, map);
    AddStageButtons(centre, map);
}

}  // namespace hk
