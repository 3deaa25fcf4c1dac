/*
 * Registers the templates from which the pools make held items and the areas they leave behind.
 * For each catalogue entry it reads a row of numbers, picks a builder by item id and registers the
 * item under the name that the entry's `source` carries, which is where the slots look for it. The
 * builders run later, when an object is made, so they carry copies of the numbers and refer to the
 * catalogue entry, which must therefore stay in place.
 */
#include "game/battle/items/item_templates.h"

#include "engine/animation/animator.h"
#include "engine/scene/lifetime.h"
#include "game/battle/items/item_areas.h"
#include "game/battle/items/item_objects.h"
#include "game/combat/core/animate.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/audio/sound_components.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/layers.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

/// An item's row of numbers; each kind has those that it needs.
struct Power {
    // Scales both the ring around a held item and the area it drops, so that the player sees the
    // true reach.
    float range = 0;
    float damage = 0;
    // How long the freeze or the hell fire holds, or how long a poison cloud lasts.
    float time = 0;
    int gold = 0;
    // The template of the soldiers, or of the single ally.
    TemplateName ally;
};

/// Above the finger, which would hide it.
constexpr Vec2 kHeldAt{0, 0.9f};

Object& AddSprite(Object& parent, std::string_view sprite, int order, Color tint = kWhite) {
    Object& child = parent.AddChild("Sprite");
    child.Add<SpriteRenderer>(sprite, order).paint.tint = tint;
    return child;
}

void AddHeldPicture(Object& root, const ItemDatabase& entry) {
    // One step above the markers, so that the picture covers the ring or pin drawn at the item's
    // position.
    Object& picture = AddSprite(root, entry.avatar, DrawOrder::kMarker + 1);
    picture.transform().SetLocalPosition(kHeldAt);
    picture.transform().SetLocalScale(0.6f);
    picture.Add<kit::Bob>(Vec2{0, 0.06f}, 0.9f);
}

/// The picture, over a ring that marks where the item will land.
void AddPinnedPicture(Object& root, const ItemDatabase& entry, Color tint) {
    // The ring stays at the item's own position, which is the drop point, while the picture floats
    // above it.
    AddSprite(root, "field/items/pin", DrawOrder::kMarker, tint).Add<kit::Pulse>(0.1f, 0.7f);
    AddHeldPicture(root, entry);
}

/// `effect` is drawn for a range of one unit.
template <class Area>
Area& AddArea(Object& root, std::string_view effect) {
    auto& area = root.Add<Area>();
    // The effect hangs under a child of its own, because the area scales that child to its range
    // when it acts.
    area.rangeObj = root.AddChild("Range");
    AddEffect(*area.rangeObj, effect);
    return area;
}

// Sets up what all items with a circle share. The area's template is looked up by name when the
// item is built, so it has to be registered by then; each caller below registers it just before
// the item.
template <class Item>
Item& AddAreaItem(Object& root, const Power& power, std::string_view area, Color tint) {
    auto& item = root.Add<Item>();
    item.rangeObj = AddSprite(root, "field/tower_marks/range", DrawOrder::kMarker, tint);
    item.areaSource = &Templates::Get(area);
    item.layerTarget = Layers::kPlayerTargets;
    item.range = power.range;
    return item;
}

void RegisterBomb(const ItemDatabase& entry, const Power& power) {
    Templates::Add("Bomb", [](Object& root) {
        AddArea<Bomb>(root, "BombBlast");
        // A bomb does not switch itself off after Action, so its time on the field is limited
        // here. The freeze circle needs the same; the poison cloud ends by its own routine.
        root.Add<Lifetime>().seconds = 2.5f;
    });
    // `power` is copied because it is a temporary of RegisterItem, long gone when an item is
    // built.
    Templates::Add(entry.source.name, [&entry, power](Object& root) {
        AddAreaItem<ItemBomb>(root, power, "Bomb", Color::Hex(0xff7a4a)).damage = power.damage;
        AddHeldPicture(root, entry);
    });
}

void RegisterFreeze(const ItemDatabase& entry, const Power& power) {
    Templates::Add("FreezeCircle", [](Object& root) {
        AddArea<FreezeCircle>(root, "FrostField");
        root.Add<Lifetime>().seconds = 2.5f;
    });
    Templates::Add(entry.source.name, [&entry, power](Object& root) {
        AddAreaItem<ItemFreeze>(root, power, "FreezeCircle", kit::kSky).timeFreeze = power.time;
        AddHeldPicture(root, entry);
    });
}

// Swells, holds and shrinks over `seconds`. With 5 seconds the cloud is full from 0.3 to 4.7 and
// almost gone at 5. The steps stay in order only if `seconds` is more than twice the swell.
void BuildPoisonCloud(Object& root, float seconds) {
    constexpr float kSwell = 0.3f;
    // The animation scales the effect inside the range object and not the range object itself,
    // whose scale belongs to the area's range. The two scales multiply, and neither overwrites the
    // other.
    Object& range = *AddArea<Poison>(root, "PoisonCloud").rangeObj;
    AddSprite(range.child(0), "field/tower_shots/sludge", DrawOrder::kDecal, kWhite.WithAlpha(0.75f));
    AddEffect(root, "PoisonSplash");
    root.Add<Animator>()
        .AddState("cloud", seconds)
        .Scale(range.child(0), {{0, 0.2f}, {kSwell, 1}, {seconds - kSwell, 1}, {seconds, 0.05f}});
}

void RegisterPoison(const ItemDatabase& entry, const Power& power) {
    // The picture's length is the same number that the item passes on as the cloud's `time`, so
    // the two should be changed together.
    Templates::Add("Poison", [power](Object& root) { BuildPoisonCloud(root, power.time); });
    Templates::Add(entry.source.name, [power](Object& root) {
        auto& item = AddAreaItem<ItemPoison>(root, power, "Poison", kit::kGood);
        item.damage = power.damage;
        item.time = power.time;
        Object& flask = root.AddChild("Flask");
        // The flask is an animated skeleton in place of the still picture of the other items,
        // since ItemPoison plays an idle and a throw on it.
        flask.Add<Skeleton>("items/poison_flask", DrawOrder::kMarker + 1);
        item.animate = flask.Add<BaseAnimate>();
    });
}

/// Coins burst out, and the sum rises from them.
void BuildGoldShower(Object& root, int gold) {
    constexpr float kSeconds = 1.4f;
    AddEffect(root, "CoinBurst");
    Canvas& sign = AddWorldCanvas(root, "Sum", {400, 110});
    sign.order = DrawOrder::kBar;
    auto sum = kit::Title(sign.object(), Format("+{0}", gold), 80);
    root.Add<Animator>()
        .AddState("rise", kSeconds)
        .Move(sign.object(), {{0, {0, 0.3f}}, {kSeconds, {0, 1.7f}}})
        .Value(sum.Add<CanvasGroup>().alpha, {{0, 1}, {1, 1}, {kSeconds, 0}});
    // Ends together with the animation, so the faded sign does not linger.
    root.Add<Lifetime>().seconds = kSeconds;
    root.Add<Sounder>("gold");
}

void RegisterGold(const ItemDatabase& entry, const Power& power) {
    const Template& shower =
        Templates::Add("GoldShower", [power](Object& root) { BuildGoldShower(root, power.gold); });
    Templates::Add(entry.source.name, [&entry, &shower, power](Object& root) {
        auto& item = root.Add<ItemGold>();
        // Points at the registered template, which must stay where it is for as long as items are
        // made.
        item.goldSource = &shower;
        item.gold = power.gold;
        AddPinnedPicture(root, entry, kit::kGold);
    });
}

void RegisterHellFire(const ItemDatabase& entry, const Power& power) {
    Templates::Add(entry.source.name, [&entry, power](Object& root) {
        // This item is dragged with the interface camera, unlike the others, so it has to be on
        // that camera's layer to be seen.
        root.SetLayer(Layers::UI);
        root.Add<ItemHellFire>().timeHellFire = power.time;
        AddEffect(root, "FireTrail").transform().SetLocalPosition(kHeldAt);
        AddPinnedPicture(root, entry, Color::Hex(0xff8a2e));
    });
}

void RegisterSoldiers(const ItemDatabase& entry, const Power& power) {
    Templates::Add(entry.source.name, [&entry, power](Object& root) {
        // The name is turned into its template here, as an item is built, and not while the
        // catalogue is being read.
        root.Add<ItemSoldier>().soldierSource = &*power.ally;
        AddPinnedPicture(root, entry, kit::kSky);
    });
}

void RegisterSupport(const ItemDatabase& entry, const Power& power) {
    Templates::Add(entry.source.name, [&entry, power](Object& root) {
        root.Add<ItemSupport>().source = &*power.ally;
        AddPinnedPicture(root, entry, kit::kSky);
    });
}

void RegisterItem(const ItemDatabase& entry, const Data& row) {
    // Each case asks only for the keys that its kind needs; the other fields of Power keep their
    // zeros.
    const auto number = [&row](std::string_view key) { return row[key].As<float>(); };
    switch (entry.itemID) {
        case ItemID::bomb: return RegisterBomb(entry, {.range = number("range"), .damage = number("damage")});
        case ItemID::freeze: return RegisterFreeze(entry, {.range = number("range"), .time = number("time")});
        case ItemID::posion:
            return RegisterPoison(
                entry, {.range = number("range"), .damage = number("damage"), .time = number("time")});
        case ItemID::gold: return RegisterGold(entry, {.gold = row["gold"].As<int>()});
        case ItemID::hellFire:
        // Both kinds of hell fire share one builder, but each is registered under its own entry's
        // name with its own time.
        case ItemID::hellFirePremium: return RegisterHellFire(entry, {.time = number("time")});
        case ItemID::soldier: return RegisterSoldiers(entry, {.ally = row["ally"].As<TemplateName>()});
        // Any other id counts as a support item, so a new kind without a case of its own needs an
        // "ally" in its row.
        default: return RegisterSupport(entry, {.ally = row["ally"].As<TemplateName>()});
    }
}

}  // namespace

void RegisterItemTemplates() {
    ReadData("catalogue/item_powers.json", [](const Data& rows) {
        for (const ItemDatabase* entry : ResourcesData::GetItemDatabases()) {
            // Rows are found by the name of the item's id, so the order of the file does not
            // matter.
            RegisterItem(*entry, rows[Name(entry->itemID)]);
        }
    });
}

}  // namespace hk
