#pragma once

#include <vector>

#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/foundation/widgets/label_widgets.h"

// The rows that tell what a hero or a tower can do, for every board that presents one.
namespace hk {

class HeroDatabase;
class TowerDatabase;

/// A hero's main skill.
class HeroSkillItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> skillName;
    Ref<Label> skillDescribe;

    /// At the hero's own level.
    void Setup(const HeroDatabase& hero);
    void Setup(const HeroDatabase& hero, int level);
};

/// A perk: greyed and padlocked until it is reached. Which perk it is follows from its place among its
/// siblings.
class IntrinsicItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> titleText;
    Ref<Label> describeText;
    Ref<LabelColorSwitch> titleColor;
    Ref<LabelColorSwitch> describeColor;
    std::vector<Ref<ImageMaterial>> imageMaterials;
    Ref<Object> lockObj;

protected:
    int intrinsic() const { return object().siblingIndex(); }
    void ShowUnlocked(bool unlocked);
};

class HeroIntrinsicItem final : public IntrinsicItem {
public:
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);

private:
    void Start() override;
};

class TowerIntrinsicItem final : public IntrinsicItem {
public:
    Ref<Image> bg;
    const TowerDatabase* database = nullptr;

    void Setup(const TowerDatabase* tower);

private:
    void Start() override;
};

/// A tower's rank, as an emblem and in words.
class TowerRankDisplayItem final : public Component {
public:
    std::vector<Ref<ImageUI>> imageUIs;
    Ref<Label> rankText;

    void Setup(int rank);
};

/// A burst of sparks over a piece of interface that has just been unlocked or improved.
void ShowSuccess(Object& on);

/// 190 high.
kit::Widget<HeroSkillItem> AddHeroSkill(Object& parent, float width);
/// A column of a heading and the three perks, 520 high.
std::vector<Ref<HeroIntrinsicItem>> AddHeroIntrinsics(Object& parent, float width);
/// A column of the six perks, 830 high.
std::vector<Ref<TowerIntrinsicItem>> AddTowerIntrinsics(Object& parent, float width);
/// 200 x 72.
kit::Widget<TowerRankDisplayItem> AddRankDisplay(Object& parent);

}  // namespace hk
