#include "engine/render/atlas.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <stb_rect_pack.h>

namespace hk {
namespace {

/// Twice what the pictures of a crowded battle need at once, and within what any graphics card can hold.
constexpr glm::ivec2 kPage{4096, 2048};
/// What a scene's shared page starts at, which most screens away from battle never outgrow. A page is made
/// whole at once, which takes long where there is no graphics card.
constexpr glm::ivec2 kFirstPage{2048, 2048};
/// A picture with a longer side gets a page of its own.
constexpr int kLongestShared = 900;
/// What a shared page past the first is made at: it takes only what arrives until the pages are packed
/// afresh, mostly by the next frame, such as a board opening at the end of a battle, and comes on top of the
/// rest.
constexpr glm::ivec2 kOverflowPage{1024, 1024};
constexpr int kPadding = 1;
/// A page filled further than this by one frame's pictures would soon run out of room again.
constexpr float kMostDrawnShare = 0.75f;

/// A picture drawn this much larger than it is kept still looks as sharp.
constexpr float kLeeway = 1.05f;
constexpr float kHalf = 0.5f;

Vec2 PaddedSize(const Texture& texture) {
    return Vec2(texture.width(), texture.height()) + Vec2(2 * kPadding);
}

/// What a picture with a page of its own is kept at, drawn at `scale`.
float KeptScale(float scale) {
    return scale <= kHalf * kLeeway ? kHalf : 1;
}

Vec2 KeptSize(const Texture& texture, float keptScale) {
    return glm::max(glm::round(Vec2(texture.width(), texture.height()) * keptScale), Vec2(1));
}

}  // namespace

/// The free room of one shared page.
struct Atlas::Packer {
    Packer(int index, glm::ivec2 size) : page(index), size(size) {
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    }

    std::optional<Vec2> Take(int width, int height) {
        stbrp_rect rect{.w = width, .h = height};
        if (stbrp_pack_rects(&context, &rect, 1) == 0) return std::nullopt;
        return Vec2(rect.x, rect.y);
    }

    /// Packs many at once, tallest first, which wastes far less room than packing them as they come.
    void TakeAll(std::vector<stbrp_rect>& rects) {
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    }

    int page;
    glm::ivec2 size;
    stbrp_context context{};
    std::array<stbrp_node, kPage.x> nodes{};
};

Atlas::Atlas() : pageSize_(kFirstPage) {}
Atlas::~Atlas() = default;

Atlas::Place Atlas::PlaceOf(const Texture& texture, Shade shade, float scale) {
    Entry& entry = entriesByShade_[static_cast<int>(shade)][&texture];
    if (entry.owner && entry.alone && KeptScale(scale) > entry.scale) {
        retired_.push_back(entry.place.page);
        const Vec2 kept = KeptSize(texture, entry.scale);
        pixels_ -= kept.x * kept.y;
        entry.owner = {};
    }
    if (!entry.owner) {
        const Arrival& arrival = arrivals_.emplace_back(Allot(texture, shade, KeptScale(scale)));
        const bool alone = arrival.padding == 0;
        entry = {texture.lifeline(), PlaceFor(texture, arrival), -1, alone, alone ? KeptScale(scale) : 1};
    }
    if (std::exchange(entry.lastDrawn, frame_) != frame_ && !entry.alone) {
        const Vec2 size = PaddedSize(texture);
        drawnPixels_ += size.x * size.y;
    }
    return entry.place;
}

Atlas::Place Atlas::PlaceFor(const Texture& texture, const Arrival& arrival) const {
    if (arrival.padding == 0) return {arrival.page, {{0, 0}, {1, 1}}};
    const Vec2 corner = arrival.corner + Vec2(arrival.padding);
    return {
        arrival.page,
        {corner / arrival.pageSize, (corner + Vec2(texture.width(), texture.height())) / arrival.pageSize}};
}

void Atlas::NextFrame() {
    ++frame_;
    drawnPixels_ = 0;
}

bool Atlas::Cramped() const {
    return overflowed_ && (pageSize_ != kPage || drawnPixels_ <= kMostDrawnShare * kPage.x * kPage.y);
}

void Atlas::Repack() {
    struct Kept {
        const Texture* texture;
        Shade shade;
        Entry entry;
    };
    std::vector<Kept> shared;
    std::vector<Kept> alone;
    for (std::size_t shade = 0; shade < entriesByShade_.size(); ++shade) {
        for (const auto& [texture, entry] : entriesByShade_[shade]) {
            const bool drawn = entry.owner && entry.lastDrawn == frame_;
            if (entry.alone && !drawn) retired_.push_back(entry.place.page);
            if (drawn) {
                (entry.alone ? alone : shared).push_back({texture, static_cast<Shade>(shade), entry});
            }
        }
    }
    for (const auto& packer : packers_) retired_.push_back(packer->page);
    // A scene that has outgrown its first page would soon outgrow it again.
    if (overflowed_) pageSize_ = kPage;
    std::ranges::sort(retired_);
    retired_.erase(std::unique(retired_.begin(), retired_.end()), retired_.end());

    // Pictures of their own stay where they are; the map's order must not decide where the rest go.
    entriesByShade_ = {};
    packers_.clear();
    arrivals_.clear();
    pixels_ = 0;
    for (const Kept& kept : alone) {
        entriesByShade_[static_cast<int>(kept.shade)][kept.texture] = kept.entry;
        const Vec2 size = KeptSize(*kept.texture, kept.entry.scale);
        pixels_ += size.x * size.y;
    }
    std::ranges::sort(shared, [](const Kept& a, const Kept& b) {
        return std::tie(a.entry.place.page, a.entry.place.uv.min.y, a.entry.place.uv.min.x) <
               std::tie(b.entry.place.page, b.entry.place.uv.min.y, b.entry.place.uv.min.x);
    });
    while (!shared.empty()) {
        auto& packer = *packers_.emplace_back(std::make_unique<Packer>(AddPage(Vec2(pageSize_)), pageSize_));
        std::vector<stbrp_rect> rects;
        for (const Kept& kept : shared) {
            const Vec2 size = PaddedSize(*kept.texture);
            rects.push_back({.w = static_cast<int>(size.x), .h = static_cast<int>(size.y)});
        }
        packer.TakeAll(rects);
        std::vector<Kept> left;
        for (std::size_t i = 0; i < shared.size(); ++i) {
            if (rects[i].was_packed == 0) {
                left.push_back(shared[i]);
                continue;
            }
            const Kept& kept = shared[i];
            const Arrival& arrival =
                arrivals_.emplace_back(Arrival{kept.texture, kept.shade, packer.page, Vec2(pageSize_),
                                               Vec2(rects[i].x, rects[i].y), kPadding});
            Entry& entry = entriesByShade_[static_cast<int>(kept.shade)][kept.texture];
            entry = kept.entry;
            entry.place = PlaceFor(*kept.texture, arrival);
        }
        shared = std::move(left);
    }
    overflowed_ = false;
}

void Atlas::Clear() {
    entriesByShade_ = {};
    packers_.clear();
    arrivals_.clear();
    retired_.clear();
    pageCount_ = 0;
    pageSize_ = kFirstPage;
    pixels_ = 0;
    drawnPixels_ = 0;
    overflowed_ = false;
}

bool Atlas::HasPageOfItsOwn(const Texture& texture) {
    return std::max(texture.width(), texture.height()) > kLongestShared;
}

Atlas::Arrival Atlas::Allot(const Texture& texture, Shade shade, float scale) {
    if (HasPageOfItsOwn(texture)) {
        const Vec2 size = KeptSize(texture, scale);
        return {&texture, shade, AddPage(size), size, {0, 0}, 0};
    }
    for (std::size_t i = 0;; ++i) {
        if (i == packers_.size()) {
            overflowed_ |= !packers_.empty();
            const glm::ivec2 size = packers_.empty() ? pageSize_ : kOverflowPage;
            packers_.push_back(std::make_unique<Packer>(AddPage(Vec2(size)), size));
        }
        if (const auto corner =
                packers_[i]->Take(texture.width() + 2 * kPadding, texture.height() + 2 * kPadding)) {
            return {&texture, shade, packers_[i]->page, Vec2(packers_[i]->size), *corner, kPadding};
        }
    }
}

int Atlas::AddPage(Vec2 size) {
    pixels_ += size.x * size.y;
    return pageCount_++;
}

}  // namespace hk
