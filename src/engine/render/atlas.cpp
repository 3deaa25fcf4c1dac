#include "engine/render/atlas.h"

#include <optional>

#include <stb_rect_pack.h>

namespace hk {
namespace {

constexpr int kPageSide = 2048;
/// A picture with a longer side gets a page of its own.
constexpr int kLongestShared = 900;
constexpr int kPadding = 1;

}  // namespace

/// The free room of one shared page.
struct Atlas::Packer {
    explicit Packer(int index) : page(index) {
        stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    }

    std::optional<Vec2> Take(int width, int height) {
        stbrp_rect rect{.w = width, .h = height};
        if (stbrp_pack_rects(&context, &rect, 1) == 0) return std::nullopt;
        return Vec2(rect.x, rect.y);
    }

    int page;
    stbrp_context context{};
    std::array<stbrp_node, kPageSide> nodes{};
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Atlas::Place Atlas::PlaceOf(const Texture& texture, Shade shade) {
    Entry& entry = entriesByShade_[static_cast<int>(shade)][&texture];
    if (entry.owner) return entry.place;
    const Arrival& arrival = arrivals_.emplace_back(Allot(texture, shade));
    const Vec2 corner = arrival.corner + Vec2(arrival.padding);
    entry = {
        texture.lifeline(),
        {arrival.page,
         {corner / arrival.pageSize, (corner + Vec2(texture.width(), texture.height())) / arrival.pageSize}}};
    return entry.place;
}

void Atlas::Clear() {
    entriesByShade_ = {};
    packers_.clear();
    arrivals_.clear();
    pageCount_ = 0;
    pixels_ = 0;
}

Atlas::Arrival Atlas::Allot(const Texture& texture, Shade shade) {
    const Vec2 size(texture.width(), texture.height());
    if (std::max(size.x, size.y) > kLongestShared) return {&texture, shade, AddPage(size), size, {0, 0}, 0};
    for (std::size_t i = 0;; ++i) {
        if (i == packers_.size()) packers_.push_back(std::make_unique<Packer>(AddPage(Vec2(kPageSide))));
        if (const auto corner =
                packers_[i]->Take(texture.width() + 2 * kPadding, texture.height() + 2 * kPadding)) {
            return {&texture, shade, packers_[i]->page, Vec2(kPageSide), *corner, kPadding};
        }
    }
}

int Atlas::AddPage(Vec2 size) {
    pixels_ += size.x * size.y;
    return pageCount_++;
}

}  // namespace hk
