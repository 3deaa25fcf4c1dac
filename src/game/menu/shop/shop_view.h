#pragma once

#include "engine/scene/object.h"

namespace hk {

class ScrollRectFixed;
class VideoShopItem;

/// The shop's scrolling page: items at the top, crystals in the middle, gems at the bottom.
class ShopView final : public Component {
public:
    Ref<VideoShopItem> videoItem;
    Ref<ScrollRectFixed> scrollRect;

    void ViewItem() { ScrollTo(1); }
    void ViewCrystal() { ScrollTo(0.5f); }
    void ViewGem() { ScrollTo(0); }

    /// Whether the saved count leaves a video to watch.
    bool HasVideo() const;

private:
    void ScrollTo(float height);
};

}  // namespace hk
