/*
 * Drives the look of an image: which sprite it shows, its grey, brightness and shine values, and a
 * repeating gleam. ImageMaterial maps parameter names to fields of the image, while Shiny animates
 * the shine field from a routine.
 */
#include "game/foundation/widgets/image_widgets.h"

#include <stdexcept>

#include <fmt/core.h>

namespace hk {
namespace {

constexpr std::string_view kGreyParameter = "_EffectAmount";
constexpr float kShinePerFrame = 0.04f;
constexpr int kShortestRest = 5;
constexpr int kLongestRest = 9;

}  // namespace

ImageUI::ImageUI(const std::vector<std::string_view>& spriteNames) {
    for (const std::string_view name : spriteNames) sprs.push_back(&Sprites::Get(name));
}

void ImageUI::SetIndex(int index) {
    auto& image = Require<Image>();
    // An index outside the list throws instead of reading past it.
    image.sprite = sprs.at(index);
    if (updateImage) image.SetNativeSize();
}

float ImageMaterial::GetFloat(std::string_view name) const {
    return name == kGreyParameter ? static_cast<float>(image().grey) : Parameter(name);
}

void ImageMaterial::SetFloat(std::string_view name, float value) {
    if (name == kGreyParameter) {
        // Grey is a switch, not a scale: 0.5 and above turn it on, and GetFloat then reads back 1.
        image().grey = value >= 0.5f;
    } else {
        Parameter(name) = value;
    }
}

float& ImageMaterial::Parameter(std::string_view name) const {
    if (name == "_BrightnessAmount") return image().brightness;
    if (name == "_ShineLocation") return image().shine;
    throw std::invalid_argument(fmt::format("{}: an image has no parameter \"{}\"", object().Path(), name));
}

void Shiny::OnEnable() {
    // Keeps a second enabling from running two sweeps on the same image.
    StopAllRoutines();
    StartRoutine(LightControl());
}

Routine Shiny::LightControl() {
    auto& image = Require<Image>();
    while (true) {
        // The step is per frame, not per second: at speed 1 a sweep takes about 25 frames.
        for (image.shine = 0; image.shine < 1; image.shine += speedLight * kShinePerFrame)
            co_await NextFrame();
        image.shine = 0;
        const float rest =
            randomShine ? static_cast<float>(Random::Range(kShortestRest, kLongestRest + 1)) : timeRepeat;
        co_await RealSeconds(rest);
    }
}

}  // namespace hk
