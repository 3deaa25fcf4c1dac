#include "ground_land.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace hk::ground {
namespace {

constexpr float kOverhang = 1.0f;
constexpr float kRoadHalfWidth = 0.76f;
constexpr float kGateToKeepCentre = 1.25f;
constexpr float kKeepRadius = 1.9f;
constexpr float kTowerPointRadius = 0.7f;
constexpr float kGolemRadius = 1.8f;

std::vector<Keep> FindKeeps(const MapLayout& layout) {
    std::vector<Keep> keeps;
    for (const MapLayout::Route& route : layout.routes) {
        const Point gate = route.flags.back();
        const Point facing = glm::normalize(route.flags[route.flags.size() - 2] - gate);
        const Point centre = gate - facing * kGateToKeepCentre;
        const auto isSame = [&](const Keep& keep) {
            return glm::distance(keep.centre, centre) < kKeepRadius;
        };
        if (std::ranges::none_of(keeps, isSame)) keeps.push_back({centre, facing});
    }
    return keeps;
}

Field Roughened(Field shape, float softness, float roughness, float frequency, uint32_t seed) {
    shape.Soften(softness);
    return shape.Map(
        [&](Point place, float distance) { return distance + roughness * Noise(place * frequency, seed); });
}

Field Roads(const MapLayout& layout, Point extents) {
    Field road(extents);
    for (const MapLayout::Route& route : layout.routes) road.AddLine(route.flags, kRoadHalfWidth);
    return road;
}

/// Every area and river of one kind.
Field Terrain(const MapLayout& layout, Point extents, std::string_view kind) {
    Field shape(extents);
    for (const auto* areas : {&layout.terrain, &layout.obstacles}) {
        for (const MapLayout::Area& area : *areas) {
            if (area.kind == kind) shape.AddPolygon(area.points);
        }
    }
    for (const MapLayout::River& river : layout.rivers) {
        if (river.kind == kind) shape.AddLine(river.course, river.width / 2);
    }
    return shape;
}

Field Paving(const MapLayout& layout, Point extents, const std::vector<Keep>& keeps) {
    Field paving = Terrain(layout, extents, "paving");
    for (const Keep& keep : keeps) paving.AddDisc(keep.centre + keep.facing * 0.2f, kKeepRadius + 0.2f);
    if (layout.heart) paving.AddDisc(*layout.heart, 1.3f);
    if (layout.statue) paving.AddDisc(layout.statue->position, 1.1f);
    return paving;
}

Field OpenGround(const MapLayout& layout, Point extents) {
    Field inside(extents);
    inside.AddPolygon(layout.outline);
    return Terrain(layout, extents, "thicket").Map([&](Point place, float toThicket) {
        return std::max(inside.At(place), -toThicket);
    });
}

Field Reserved(const MapLayout& layout, Point extents, const std::vector<Keep>& keeps) {
    Field reserved(extents);
    for (const MapLayout::TowerSpot& spot : layout.towerPoints)
        reserved.AddDisc(spot.position, kTowerPointRadius);
    for (const Keep& keep : keeps) reserved.AddDisc(keep.centre, kKeepRadius);
    if (layout.statue) reserved.AddDisc(layout.statue->position, kTowerPointRadius);
    if (layout.golem) reserved.AddDisc(layout.golem->position, kGolemRadius);
    return reserved;
}

/// A misspelt class would otherwise paint nothing, and leave an invisible wall.
void CheckKinds(const MapLayout& layout) {
    const auto check = [](const auto& shapes, std::initializer_list<std::string_view> kinds) {
        for (const auto& shape : shapes) {
            if (std::ranges::find(kinds, shape.kind) == kinds.end()) {
                throw std::runtime_error(fmt::format("unknown class \"{}\"", shape.kind));
            }
        }
    };
    check(layout.obstacles, {"", "liquid", "thicket"});
    check(layout.terrain, {"liquid", "paving"});
    check(layout.rivers, {"liquid", "paving"});
}

}  // namespace

Land::Land(const MapLayout& layout, uint32_t landSeed)
    : seed(landSeed),
      extents(layout.cameraExtents + kOverhang),
      keeps(FindKeeps(layout)),
      road(Roughened(Roads(layout, extents), 0.2f, 0.06f, 2.6f, seed)),
      liquid(Roughened(Terrain(layout, extents, "liquid"), 0.25f, 0.1f, 1.1f, seed + 2)),
      paving(Paving(layout, extents, keeps)),
      open(OpenGround(layout, extents)),
      reserved(Reserved(layout, extents, keeps)),
      highland(extents) {
    CheckKinds(layout);
    Field lowland = open.Map([&](Point place, float toOpen) {
        return std::min({toOpen - 1.1f, liquid.At(place) - 0.85f, road.At(place) - 0.9f});
    });
    for (const MapLayout::Prop& prop : layout.props) lowland.AddDisc(prop.position, 1.6f * prop.scale);
    highland = Roughened(lowland.Map([](Point, float toLowland) { return -toLowland; }), 0.5f, 0.36f, 0.9f,
                         seed + 4);
}

}  // namespace hk::ground
