#pragma once

#include "game/battle/drag/get_object.h"

namespace hk {

class Hero_Data;
class Image;
class ImageMaterial;
class Label;

/// Holds the charges of a hero's main skill, and hands out its marker. Charges refill one at a time in game
/// time, and a new wave completes the reload under way. One is spent only when the skill takes effect.
class HeroUISkill final : public ObjectItem {
public:
    Ref<Image> loadingImage;
    Ref<ImageMaterial> icon;
    Ref<Label> countText;
    /// Shown for heroes who can hold several charges.
    Ref<Object> countObj;
    /// Shown at every refill; it hides itself.
    Ref<Object> lightObj;

    /// Starts over with one charge; without a hero the button is hidden.
    void Setup(Object* hero);

    float timeReload() const;
    int max() const;
    bool activate() const { return countActivate_ > 0; }
    int CountActivate() const { return countActivate_; }
    /// Held to `max`.
    void SetCountActivate(int value);
    void SetMaxSkill() { SetCountActivate(max()); }

    Object* CreateObject() override;

private:
    void Start() override;
    Routine IEReload();

    /// Kept while the hero is down.
    Ref<Hero_Data> data_;
    int countActivate_ = 0;
    bool ignoreCooldown_ = false;
};

/// Adds a hidden skill button.
HeroUISkill& AddSkillButton(Object& parent, std::string name);

}  // namespace hk
