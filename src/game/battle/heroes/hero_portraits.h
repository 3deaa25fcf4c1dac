#pragma once

#include <vector>

#include "game/battle/heroes/skill_button.h"
#include "game/foundation/catalogue/hero_database.h"
#include "game/foundation/catalogue/item_database.h"

namespace hk {

/// The portrait of one slot of the line-up. It brings its hero onto the field, greys while the hero is down,
/// passes hell fire on, and explains why an empty or locked slot cannot be used.
class HeroUIItem final : public Component,
                         public IPointerClickHandler,
                         public IDragHandler,
                         public IHellFire {
public:
    Ref<ImageMaterial> imageMaterial;
    /// The sprite of an empty slot.
    std::string addIcon;
    Ref<Image> healthGauge;
    /// Shown as each of the hero's lives begins; it hides itself.
    Ref<Object> lightObj;
    /// Shown while the hero is down.
    Ref<Object> banObj;
    /// Shown while the slot has no hero.
    Ref<Object> deactiveObj;
    /// Shown while the slot waits for a hero who joins later.
    Ref<Object> lockedObj;
    Ref<Object> hellFireObj;
    Ref<HeroUISkill> skill;
    int countSkillInit = 1;

    /// Both are none for an empty or locked slot.
    Object* hero() const { return hero_; }
    const HeroDatabase* database() const { return database_; }
    HeroUISkill& skillItem() const { return *skill; }

    /// Creates the hero at the start flag of slot `index`, or empties the slot. It may be called again.
    void Setup(const HeroDatabase* database, int index);
    /// Shows a hero who joins in a later wave, without creating it.
    void SetupTutorial(const HeroDatabase& database, int waveUnlocked);

    void HellFire(float time) override;
    bool CanHellFire() const override { return hellFire_ && hellFire_->CanHellFire(); }
    void HellFireHighlight(bool value) override { hellFireObj->SetActive(value && database_); }

    void OnPointerClick(const PointerEvent& /*event*/) override { HintTurtorial(); }
    void OnEndDrag(const PointerEvent& /*event*/) override { HintTurtorial(); }

private:
    void SpawnHero(const HeroDatabase& database, int index);
    void RestoreHero();
    void OnInit() { lightObj->SetActive(true); }
    void OnHpChanged(float hpCurrent, float hpMax);
    void SetTutorial(bool tutorial);
    void HintTurtorial() const;

    const HeroDatabase* database_ = nullptr;
    Ref<Object> hero_;
    Ref<IHellFire> hellFire_;
    bool life_ = false;
    bool tutorial_ = false;
    int waveUnlocked_ = 0;
};

/// Lets the player send a living hero somewhere by dragging its portrait.
class HeroUIGetMovement final : public ObjectItem {
public:
    Object* CreateObject() override;
    void OnPointerDown(const PointerEvent& event) override;
};

/// Fills the portraits from the line-up at its first frame.
class HeroSpawner final : public SceneInstance<HeroSpawner> {
public:
    std::vector<Ref<HeroUIItem>> heroUIItems;

    void Setup();
    /// None for a slot that does not exist.
    HeroUIItem* GetHeroItem(int slotIndex) const;
    const std::vector<Ref<HeroUIItem>>& GetHeroItems() const { return heroUIItems; }

private:
    void Start() override { Setup(); }
};

/// Adds "HeroPortrait1".. and "HeroSkill1".. along the bottom left of `bar`.
HeroSpawner& AddHeroPortraits(Object& bar);

}  // namespace hk
