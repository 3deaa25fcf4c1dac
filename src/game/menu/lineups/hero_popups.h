#pragma once

#include "game/foundation/boards/popups.h"
#include "game/menu/lineups/lineup_parts.h"
#include "game/menu/lineups/perk_rows.h"

namespace hk {

/// A panel of the info popup: sets a hero's level beside the next, and sells that for gems.
class HeroUpgradePopup final : public Component {
public:
    Ref<Image> preview;
    Ref<Object> buttonUpgrade;
    Ref<Label> priceUpgradeText;
    Ref<Label> levelText;
    Ref<Label> nextLevelText;
    Ref<Label> damageText;
    Ref<Label> nextDamageText;
    Ref<Label> hpText;
    Ref<Label> nextHpText;
    Ref<HeroSkillItem> skillItem;
    const HeroDatabase* database = nullptr;

    void Open(const HeroDatabase& hero);
    void Setup(const HeroDatabase& hero);
    void Upgrade();

private:
    void Start() override;
};

/// All about one hero, with the ways to unlock or upgrade them.
class HeroInfoPopup final : public Component, public IPopup, public UnlockControls {
public:
    Ref<Image> preview;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> describeText;
    Ref<Label> damageText;
    Ref<Label> hpText;
    Ref<HeroSkillItem> skillItem;
    std::vector<Ref<HeroIntrinsicItem>> heroIntrinsicItems;
    Ref<Object> buttonUpgrade;
    Ref<HeroUpgradePopup> upgradePopup;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);
    void Upgrade() { upgradePopup->Open(*database); }
    void UnlockByCrystal();
    void Unlock();

private:
    void Start() override;
};

void BuildHeroInfoPopup(Object& root);

}  // namespace hk
