#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace hk::bake {

using Pixel = std::array<std::uint8_t, 4>;

/// A rectangle of whole pixels, counted from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels being baked: red, green, blue and straight alpha.
struct Picture {
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    int width;
    int height;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest area that holds all that is visible, with a clear pixel around it.
    Area Ink() const;
    /// Copies `area`; where that reaches beyond the picture, the edge is repeated.
    Picture Cropped(const Area& area) const;
    /// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
    void Bleed();
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace hk::bake
