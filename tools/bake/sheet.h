#pragma once

#include <string>
#include <vector>

#include "picture.h"

namespace hk::bake {

/// An SVG document, and the name that its sprites begin with.
struct Sheet {
    std::string name;
    std::string svg;
    /// Where it was read from, which lets it `<use>` shapes of the sheets beside it.
    std::string file{};
};

/// One sprite, rendered.
struct Cut {
    std::string name;
    Picture picture;
    /// Left, bottom, width and height in art units around the pivot, y up.
    std::array<double, 4> bounds;
    /// Empty, or the four nine-slice borders.
    std::vector<double> slice;
};

/// Renders every sprite of the sheet, as docs/art.md describes. Errors name the sheet.
std::vector<Cut> CutSheet(const Sheet& sheet);

}  // namespace hk::bake
