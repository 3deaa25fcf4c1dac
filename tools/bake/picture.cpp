#include "picture.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace hk::bake {

Area Picture::Ink() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Area{0, 0, 1, 1} : Area{left - 1, top - 1, right - left + 3, bottom - top + 3};
}

Picture Picture::Cropped(const Area& area) const {
    Picture part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            part.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return part;
}

void Picture::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] != 0) continue;
            Pixel strongest{};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row)[3] > strongest[3]) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest[0], strongest[1], strongest[2], 0};
        }
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // unfiltered rows are also the quickest to load
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace hk::bake
