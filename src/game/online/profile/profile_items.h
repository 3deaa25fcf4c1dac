#pragma once

#include <span>

#include "engine/scene/template.h"
#include "game/foundation/kit/kit.h"
#include "game/online/profile/profile.h"

// The cells of a profile. Each `Setup` expects an id that the catalogue has.
namespace hk {

class CanvasGroupExtension;
class ImageMaterial;
class ObjectPreviewRenderer;
class TowerRankDisplayItem;

inline constexpr Vec2 kProfileCellSize{140, 156};

class HeroProfileItem final : public Component {
public:
    Ref<Image> avatar;
    Ref<ImageMaterial> imageMaterial;
    Ref<Object> lockObj;
    Ref<Label> levelText;

    static const Template& Source();
    void Setup(const Profile::Hero& hero);
};

class TowerProfileItem final : public Component {
public:
    Ref<ObjectPreviewRenderer> avatar;
    Ref<CanvasGroupExtension> canvasGroup;
    Ref<Object> lockObj;
    Ref<TowerRankDisplayItem> towerRank;

    static const Template& Source();
    void Setup(const Profile::Tower& tower);
};

class ItemProfileItem final : public Component {
public:
    Ref<Image> avatar;
    Ref<Label> quantityText;

    static const Template& Source();
    void Setup(const Profile::Item& item);
};

/// A player's level on an emblem, which grows grander every ten levels.
class VipAmorial final : public Component {
public:
    Ref<ObjectPreviewRenderer> ren;
    std::span<const Template> vipAmorials;
    Ref<Label> levelText;

    void Setup(int level);
};

/// 220 across.
kit::Widget<VipAmorial> AddVipAmorial(Object& parent);

}  // namespace hk
