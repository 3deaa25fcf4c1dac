/*
 * Reacts to a newly picked talent by placing an ally on the field or sending an item to the item
 * bar, and also animates dropped coins. The TalentAdded event leads to a catalogue lookup, and the
 * entry's dynamic type decides which action runs. Allies, flying items and coins come from
 * templates, two of which are registered at the end and must be registered before they are
 * requested by name.
 */
#include "game/battle/talents/talent_summoner.h"

#include "engine/render/particles.h"
#include "game/battle/items/item_table.h"
#include "game/combat/core/object_init.h"
#include "game/combat/navigation/wayfold.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/layers.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/widgets/switch_off.h"

namespace hk {
namespace {

/// An item on its way to the bar. Its sparkles linger after it has arrived.
class ItemAddition final : public Component {
public:
    Ref<Image> picture;
    Ref<ParticleEmitter> sparkles;

    // The slot is captured by reference until the flight ends, so it must outlive the flight.
    // Show(true) undoes the hiding that an earlier arrival left on a reused object.
    void Fly(ItemTableElement& slot, Vec2 destination) {
        picture->SetSprite(slot.database()->avatar);
        Show(true);
        Require<PointerMovement>().SetPoint(destination, [this, &slot] { Arrive(slot); });
    }

private:
    void Arrive(ItemTableElement& slot) {
        constexpr float kLinger = 2;
        // The item is counted on arrival, not when the talent is picked.
        slot.AddExtra(1);
        AudioManager::PlaySoundStatic("item_added");
        // Hides the picture and stops new sparkles but leaves the object on for two more seconds,
        // so that sparkles already in the air can fade.
        Show(false);
        Require<ObjectActivate>().SetOff(kLinger);
    }

    void Show(bool shown) const {
        picture->object().SetActive(shown);
        sparkles->SetEmitting(shown);
    }
};

void BuildItemAddition(Object& root) {
    root.SetLayer(Layers::UI);
    RectTransform::Of(root);
    root.Add<PointerMovement>().speed = 11;
    root.Add<ObjectActivate>();
    auto& flight = root.Add<ItemAddition>();
    flight.sparkles = kit::Sparkles(root, 70, kit::kGold).object().Require<ParticleEmitter>();
    flight.sparkles->style.rate = 40;
    // In world space, the sparkles stay where they were emitted and form a trail behind the moving
    // picture.
    flight.sparkles->style.worldSpace = true;
    flight.picture = kit::Picture(root, "", {150, 150});
}

void Summon(const Template& source) {
    constexpr float kSpread = 2;
    // A random point in a square reaching 2 units each way from the origin. It may fall on blocked
    // ground, hence the search for the nearest walkable place.
    const Vec2 wanted{Random::Range(-kSpread, kSpread), Random::Range(-kSpread, kSpread)};
    auto& ally = PoolingManager::Take<ObjectInit>(source, Wayfold2D::current()->NearestWalkable(wanted));
    ally.InitObject();
    PoolingManager::GetObjectPooled("TalentActivation", ally.position());
}

}  // namespace

void TalentSummoner::Start() {
    EventDispatcher::AddEvent(EventID::TalentAdded, *this, [this](const EventPayload& talentID) {
        OnTalentAdded(std::get<TalentID>(talentID));
    });
}

void TalentSummoner::OnTalentAdded(TalentID talentID) const {
    const TalentDatabase* talent = ResourcesData::GetTalentDatabase(talentID);
    // A cast that does not match gives null, so talents of other kinds pass through both tests
    // without effect.
    if (const auto* summon = dynamic_cast<const TalentDatabase_summon*>(talent))
        Summon(*summon->summonerSource);
    if (const auto* item = dynamic_cast<const TalentDatabase_item*>(talent)) Give(item->itemID);
}

void TalentSummoner::Give(ItemID itemID) const {
    ItemTableElement& slot = *ItemTable::GetItemElement(itemID);
    const ItemTable& table = *ItemTable::Instance;
    // The destination is read once, at launch. While the items are not showing, the picture flies
    // to the table itself instead of the slot.
    PoolingManager::Take<ItemAddition>("ItemAddition", *uiCanvas)
        .Fly(slot, table.itemShowing() ? slot.position() : table.position());
}

Routine GoldDrop::IEAction() {
    constexpr float kCloseEnough = 0.1f;
    constexpr float kEagerness = 5;
    constexpr float kDegreesPerFrame = 5;
    constexpr float kRest = 2;

    // The pool places a coin only after it has switched it on.
    co_await EndOfFrame();
    const Vec2 direction = DirectionOf(static_cast<float>(Random::Range(0, 360)));
    const Vec2 goal = position() + direction * Random::Range(0.3f, 0.8f);
    while (Length(goal - position()) > kCloseEnough) {
        // Each frame covers a share of the remaining way, so the coin slows down as it nears the
        // goal. At 60 frames a second the share is 5 / 60, about 0.083, and a roll of 0.8 ends
        // after some 24 frames. The cap of 1 stops a frame longer than 0.2 seconds from
        // overshooting.
        transform().Translate((goal - position()) * std::min(Time::delta() * kEagerness, 1.0f));
        transform().SetLocalRotation(transform().localRotation() + kDegreesPerFrame * Time::scale());
        co_await NextFrame();
    }
    co_await Seconds(kRest);
    object().SetActive(false);
}

void RegisterTalentTemplates() {
    Templates::Add("ItemAddition", BuildItemAddition);
    Templates::Add("GoldDrop", [](Object& root) {
        root.Add<SpriteRenderer>("field/items/coin", DrawOrder::kEffect);
        root.Add<GoldDrop>();
    });
}

}  // namespace hk
