/*
 * Builds the row of hero portraits and keeps each one in step with the hero it spawned.
 * HeroSpawner hands the chosen line-up to the portraits, and Setup then detaches from the former
 * hero, spawns the new one and binds the skill button to it. From there health drives the
 * portrait: the gauge follows every report, while the grey picture, the hourglass and the skill
 * button change together when the hero falls or comes back. HeroUIGetMovement sits on the same
 * object and turns a press into a drag by borrowing the marker of the hero.
 */
#include "game/battle/heroes/hero_portraits.h"

#include "game/battle/hud/sockets.h"
#include "game/battle/map/map.h"
#include "game/battle/state/map_save.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/heroes/hero.h"
#include "game/combat/heroes/hero_revival.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

constexpr int kSlotCount = 3;
constexpr float kPortraitSize = 150;

HeroUIItem& AddPortrait(Object& bar, int slot) {
    constexpr float kPitch = 228;
    // Slots 0, 1 and 2 land at x = 86, 314 and 542, each with its skill button 102 further right.
    const float x = 86 + kPitch * static_cast<float>(slot);

    auto socket =
        Sockets::Add(bar, Format("HeroPortrait{0}", slot + 1), kPortraitSize).Pin(Align::BottomLeft, x, 88);
    auto& item = socket.Add<HeroUIItem>();
    item.imageMaterial = Sockets::AddFace(socket, 0.8f).Add<ImageMaterial>();
    item.addIcon = "ui/command_bar/vacant";
    item.healthGauge = Sockets::AddGauge(socket, kit::kGood);
    item.banObj = kit::Icon(socket, "hourglass", 64).Named("Down").Hidden();
    item.lockedObj = kit::Icon(socket, "lock", 62).Named("Locked").At(46, -44).Hidden();
    item.deactiveObj = Sockets::AddGauge(socket, kit::kMuted.WithAlpha(0.3f));
    item.deactiveObj->Require<Image>().fillAmount = 1;
    item.hellFireObj = Sockets::AddHalo(socket, Color::Hex(0xff8a2e));
    // While it is lit, a press uses the selected hell fire instead of selecting the portrait.
    item.hellFireObj->Add<PanelBG>();
    item.hellFireObj->SetName("HellFireTarget");
    item.lightObj = Sockets::AddFlash(socket);
    socket.Add<HeroUIGetMovement>().selectObj = Sockets::AddSelection(socket);

    // Beside the portrait and not in it, since a drag only begins once the finger has left its source.
    item.skill = AddSkillButton(bar, Format("HeroSkill{0}", slot + 1));
    kit::Widget(*item.skill).Pin(Align::BottomLeft, x + 102, 60);
    return item;
}

}  // namespace

void HeroUIItem::Setup(const HeroDatabase* database, int index) {
    database_ = database;
    SetTutorial(false);
    deactiveObj->SetActive(!database);
    // The former hero may outlive this call, so its events are detached first; otherwise its
    // health would go on driving a portrait that now shows someone else.
    if (hero_) {
        hero_->Require<Hero_Data>().onHpChanged.Remove(*this);
        hero_->Require<ObjectInit>().onInit.Remove(*this);
    }
    hero_ = nullptr;
    hellFire_ = nullptr;
    // Starting from false makes the first report of health above zero count as a change, which
    // lets OnHpChanged set up the living look.
    life_ = false;
    healthGauge->fillAmount = 0;
    banObj->SetActive(false);
    skill->Setup(nullptr);
    imageMaterial->image().SetSprite(database ? database->avatar : addIcon);
    imageMaterial->SetGreyed(false, 1);
    if (!database) return;

    // The order of these three calls matters. SpawnHero may overwrite countSkillInit from a save,
    // and SetCountActivate needs the hero data that skill->Setup stores, since it limits the
    // charges by it.
    SpawnHero(*database, index);
    skill->Setup(hero_);
    skill->SetCountActivate(countSkillInit);
}

void HeroUIItem::SpawnHero(const HeroDatabase& database, int index) {
    hero_ = database.source->Instantiate(Map::GetHeroStartPoint(index));
    hellFire_ = hero_->Get<IHellFire>();
    // Both listeners are attached before InitObject, so that whatever it raises already reaches
    // this portrait.
    hero_->Require<Hero_Data>().onHpChanged.Add(*this, &HeroUIItem::OnHpChanged);
    auto& life = hero_->Require<ObjectInit>();
    life.onInit.Add(*this, &HeroUIItem::OnInit);
    life.InitObject();
    hero_->Require<Ally_Motor>().ForceMove(Map::GetHeroPoint(index));
    // Restoring comes after the move order, so the saved position is applied on top of the start
    // point.
    if (MapSave::current) RestoreHero();
}

void HeroUIItem::RestoreHero() {
    const auto& heroes = MapSave::current->heroes;
    // Matched by hero and not by slot, so a hero finds its own state wherever it stands in the
    // line-up. One the save does not list keeps the state it was spawned with.
    const auto saved = std::ranges::find(heroes, database_->heroID, &MapSave::HeroData::heroID);
    if (saved == heroes.end()) return;
    hero_->transform().SetPosition(saved->position);
    hero_->Require<Hero_Data>().SetHpCurrent(saved->hpCurrent);
    if (saved->hpCurrent <= 0) hero_->Require<Hero_Destroyed>().OnDestroyedAlly();
    // Only noted here; Setup passes it on once the skill button is bound to the hero.
    countSkillInit = saved->skillCountCurrent;
}

void HeroUIItem::OnHpChanged(float hpCurrent, float hpMax) {
    constexpr float kDownBrightness = 0.4f;
    healthGauge->fillAmount = hpCurrent / hpMax;
    const bool alive = hpCurrent > 0;
    // Without this return every hit would reach skill->Setup, which restarts the reload from one
    // charge. Going from 100 to 0 passes once; a second report of 0 stops here.
    if (alive == life_) return;
    life_ = alive;
    imageMaterial->SetGreyed(!alive, kDownBrightness);
    banObj->SetActive(!alive);
    skill->Setup(alive ? hero() : nullptr);
}

// Leaves database_ and hero_ alone, so a slot that Setup left empty still has no hero to drag and
// does not light up for hell fire.
void HeroUIItem::SetupTutorial(const HeroDatabase& database, int waveUnlocked) {
    waveUnlocked_ = waveUnlocked;
    SetTutorial(true);
    imageMaterial->image().SetSprite(database.avatar);
    imageMaterial->SetGreyed(true, 1);
    skill->Setup(nullptr);
}

void HeroUIItem::SetTutorial(bool tutorial) {
    tutorial_ = tutorial;
    lockedObj->SetActive(tutorial);
}

void HeroUIItem::HellFire(float time) {
    // None for an empty slot, and for a hero without an IHellFire; the call then does nothing.
    if (hellFire_) hellFire_->HellFire(time);
}

void HeroUIItem::HintTurtorial() const {
    // The lock is tested first because a locked slot may have no database either, and would then
    // ask for a hero to be equipped. A slot with a hero says nothing.
    if (tutorial_) {
        GameNotice::PushDescription(Text("notice_unlock_at_wave", waveUnlocked_), position());
    } else if (!database_) {
        GameNotice::PushDescription(Text("notice_equip_hero"), position());
    }
}

void HeroUIGetMovement::OnPointerDown(const PointerEvent& event) {
    // An empty slot only explains itself: selected, it would swallow the player's next press.
    if (Require<HeroUIItem>().hero()) ObjectItem::OnPointerDown(event);
}

Object* HeroUIGetMovement::CreateObject() {
    Object* hero = Require<HeroUIItem>().hero();
    // The marker comes from the hero's own HeroGetMovement; none tells the drag that this source
    // cannot be used now.
    return hero ? hero->Require<HeroGetMovement>().CreateObject() : nullptr;
}

void HeroSpawner::Setup() {
    const std::vector<HeroID> lineUp = GameSetup::heroesSelected();
    for (int i = 0; i < std::ssize(heroUIItems); ++i) {
        // With two heroes chosen, slots 0 and 1 receive them and slot 2 gets none, which empties
        // it.
        heroUIItems[i]->Setup(i < std::ssize(lineUp) ? ResourcesData::GetHeroDatabase(lineUp[i]) : nullptr,
                              i);
    }
}

HeroUIItem* HeroSpawner::GetHeroItem(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(heroUIItems) ? heroUIItems[slotIndex].get() : nullptr;
}

HeroSpawner& AddHeroPortraits(Object& bar) {
    auto heroes = kit::Box(bar, "Heroes").Fill();
    auto& spawner = heroes.Add<HeroSpawner>();
    // Added in slot order, because the position in this list is also the index into the line-up
    // and the hero points of the map.
    for (int slot = 0; slot < kSlotCount; ++slot) spawner.heroUIItems.emplace_back(AddPortrait(heroes, slot));
    return spawner;
}

}  // namespace hk
