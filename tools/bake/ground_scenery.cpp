#include "ground_scenery.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace hk::ground {
namespace {

/// Things are seen a little from the south, so a prop hides the ground this many radii north of its foot.
constexpr float kLean = 1.3f;
constexpr float kWallHeight = 0.24f;
/// From a keep's centre to its corner turrets: along its front wall, and towards its gate.
constexpr Point kTurretOffset{1.35f, 0.95f};

/// Props that keep out of each other's way.
class Scatter {
public:
    /// Whether a prop of this radius may stand here.
    using Rule = std::function<bool(Point, float)>;

    Scatter(const Land& land, const PropSheets& props, uint32_t seed)
        : land_(land), props_(props), dice_(seed) {}

    void Place(const std::string& name, Point position, float scale = 1.0f) {
        placed_.push_back({props_.Use(name, position, scale), position, props_.Radius(name) * scale});
    }

    /// Tries random places. `spacing` is the least distance of two props, as a share of their radii's sum.
    void Sow(const Region::Props& names, int attempts, float spacing, const Rule& allows) {
        for (int attempt = 0; attempt < attempts && !names.empty(); ++attempt) {
            const std::string& name = dice_.OneOf(names);
            const Point position{dice_.Between(-land_.extents.x, land_.extents.x),
                                 dice_.Between(-land_.extents.y, land_.extents.y)};
            const float scale = dice_.Between(0.8f, 1.15f);
            const float radius = props_.Radius(name) * scale;
            const auto isInTheWay = [&](const Placed& other) {
                return glm::distance(other.position, position) < (other.radius + radius) * spacing;
            };
            if (allows(position, radius) && std::ranges::none_of(placed_, isInTheWay))
                Place(name, position, scale);
        }
    }

    std::string BackToFront() {
        std::ranges::stable_sort(placed_, std::greater{}, [](const Placed& prop) { return prop.position.y; });
        std::string svg;
        for (const Placed& prop : placed_) svg += prop.svg + '\n';
        return svg;
    }

private:
    struct Placed {
        std::string svg;
        Point position;
        float radius;
    };

    const Land& land_;
    const PropSheets& props_;
    Dice dice_;
    std::vector<Placed> placed_;
};

/// Away from the brink, and from the cliff's face below it.
bool IsLevel(const Land& land, Point place, float margin) {
    return land.highland.At(place) < -margin ||
           std::min(land.highland.At(place), land.highland.At(place + Point{0.0f, 0.45f})) > margin + 0.2f;
}

/// The walls turn with the gate; the turrets and the shrine stand upright among the other props.
std::string PaintKeep(const Keep& keep, bool holdsHeart, const PropSheets& props, Scatter& scatter) {
    const Point side{keep.facing.y, -keep.facing.x};
    for (const float across : {-kTurretOffset.x, kTurretOffset.x}) {
        for (const float ahead : {-kTurretOffset.y, kTurretOffset.y}) {
            scatter.Place("keep_turret", keep.centre + side * across + keep.facing * ahead);
        }
    }
    scatter.Place(holdsHeart ? "keep_shrine" : "keep_dais", keep.centre);

    const float degrees = glm::degrees(std::atan2(keep.facing.x, keep.facing.y));
    std::string svg = props.Use("keep_shadow", keep.centre + Point{0.16f, -0.18f}, 1.0f, degrees) +
                      props.Use("keep_yard", keep.centre, 1.0f, degrees);
    for (const float height : {0.0f, kWallHeight / 2}) {
        svg += props.Use("keep_wall_face", keep.centre + Point{0.0f, height}, 1.0f, degrees);
    }
    return svg + props.Use("keep_wall_top", keep.centre + Point{0.0f, kWallHeight}, 1.0f, degrees);
}

}  // namespace

std::string PaintDecals(const Land& land, const Region& region, const PropSheets& props) {
    Scatter scatter(land, props, land.seed + 20);
    scatter.Sow(region.decals, 1500, 1.3f, [&](Point place, float radius) {
        const float room = std::min({land.road.At(place), land.liquid.At(place) - 0.1f, land.paving.At(place),
                                     land.reserved.At(place)});
        // They gather in drifts and along the verges, and leave the rest of the ground calm.
        const bool isLush = Noise(place * 0.6f, land.seed + 21) > -0.15f || room < radius + 0.2f;
        return room > radius && isLush && IsLevel(land, place, radius);
    });
    scatter.Sow(region.flotsam, 420, 2.2f, [&](Point place, float radius) {
        return land.liquid.At(place) < -radius - 0.12f && land.road.At(place) > radius + 0.2f;
    });
    return scatter.BackToFront();
}

std::string PaintScenery(const MapLayout& layout, const Land& land, const Region& region,
                         const PropSheets& props) {
    Scatter scatter(land, props, land.seed + 30);
    std::string svg;
    if (layout.golem) svg += props.Use("golem_bed", layout.golem->position);
    if (layout.heart) svg += props.Use("keep_dais", *layout.heart, 1.3f);
    for (const Keep& keep : land.keeps) svg += PaintKeep(keep, !layout.heart, props, scatter);
    for (const MapLayout::Prop& prop : layout.props) scatter.Place(prop.name, prop.position, prop.scale);

    const auto hasRoom = [&](Point place, float radius) {
        const Point top = place + Point{0.0f, radius * kLean};
        const auto hidesLandmark = [&](const MapLayout::Prop& prop) {
            return glm::distance(top, prop.position) < radius + props.Radius(prop.name) * prop.scale;
        };
        return std::min(land.liquid.At(place), land.liquid.At(top)) > radius * 0.6f &&
               land.paving.At(place) > 0.0f && IsLevel(land, place, radius * 0.35f) &&
               std::ranges::none_of(layout.props, hidesLandmark) &&
               std::min({land.road.At(place), land.road.At(top), land.reserved.At(place),
                         land.reserved.At(top)}) > radius;
    };
    scatter.Sow(region.thicket, region.thicketDensity, 0.8f, [&](Point place, float radius) {
        const bool isGlade = land.open.At(place) > 1.0f && Noise(place * 0.45f, land.seed + 31) > 0.12f;
        return land.open.At(place) > 0.15f && !isGlade && hasRoom(place, radius);
    });
    scatter.Sow(region.shrubs, 700, 1.05f, [&](Point place, float radius) {
        return (land.open.At(place) > -0.1f || land.liquid.At(place) < 0.4f) && hasRoom(place, radius);
    });
    return svg + scatter.BackToFront();
}

}  // namespace hk::ground
