#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"

namespace hk {

/// A picture frame: shows an icon in an image that may lie deeper in its subtree.
class ImageSprite final : public Component {
public:
    Ref<Image> image;

    void Setup(const Sprite* icon) { image->sprite = icon; }
};

/// Switches the `Image` of its object between several sprites.
class ImageUI final : public Component {
public:
    ImageUI() = default;
    explicit ImageUI(const std::vector<std::string_view>& spriteNames);

    /// Whether the image also takes each sprite's own size.
    bool updateImage = true;
    std::vector<const Sprite*> sprs;

    void SetIndex(int index);
};

/// Sets the look of its object's `Image` by parameter: "_EffectAmount" (1 is grey, 0 is colour),
/// "_BrightnessAmount" and "_ShineLocation". Any other name throws.
class ImageMaterial final : public Component {
public:
    Image& image() const { return Require<Image>(); }

    Vec2 mainOffset() const { return image().tileOffset; }
    void SetMainOffset(Vec2 offset) { image().tileOffset = offset; }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Grey at that brightness, or else back in full colour.
    void SetGreyed(bool greyed, float brightness) const {
        image().grey = greyed;
        image().brightness = greyed ? brightness : 1;
    }

private:
    float& Parameter(std::string_view name) const;
};

/// Sweeps a gleam over the `Image` of its object every now and then.
class Shiny final : public Component {
public:
    /// Rests five to nine seconds between sweeps, instead of `timeRepeat`.
    bool randomShine = true;
    float speedLight = 1;
    float timeRepeat = 0;

private:
    void OnEnable() override;
    Routine LightControl();
};

}  // namespace hk
