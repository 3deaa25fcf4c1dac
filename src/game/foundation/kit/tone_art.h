#pragma once

#include <array>
#include <string_view>

#include "game/foundation/kit/palette.h"

namespace hk::kit {

/// The parts of the interface sheets that are drawn in one tone.
struct ToneArt {
    std::string_view button;
    std::string_view fill;
    std::string_view frame;
    std::string_view ribbon;
    Color tag;
    /// The outline of the words on a button or ribbon: a deep shade of the same hue.
    Color outline;
};

inline const ToneArt& ArtOf(Tone tone) {
    static constexpr std::array<ToneArt, 6> kArt{{
        {"go", "fill_go", "frame_green", "ribbon_green", Color::Hex(0x6cc93a), Color::Hex(0x1d4a16)},
        {"gold", "fill_gold", "frame_gold", "ribbon_gold", Color::Hex(0xffb92e), Color::Hex(0x6b3408)},
        {"blue", "fill_blue", "frame_blue", "ribbon_blue", Color::Hex(0x45a3f2), Color::Hex(0x15316e)},
        {"danger", "fill_danger", "frame_red", "ribbon", Color::Hex(0xf5505f), Color::Hex(0x5c1028)},
        {"purple", "fill_purple", "frame_purple", "ribbon_purple", Color::Hex(0xae68f0),
         Color::Hex(0x37156b)},
        {"quiet", "fill_cream", "frame_grey", "ribbon_blue", Color::Hex(0x7883b8), Color::Hex(0x23274a)},
    }};
    return kArt[static_cast<std::size_t>(tone)];
}

}  // namespace hk::kit
