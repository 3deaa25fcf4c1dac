#pragma once

#include <string>

#include "ground_land.h"
#include "ground_region.h"

namespace hk::ground {

/// SVG for the flat things strewn over the ground and the water: tufts, flowers, pebbles, lilies.
std::string PaintDecals(const Land& land, const Region& region, const PropSheets& props);

/// SVG for everything that stands, from back to front: the keeps, the props placed by hand, and the region's
/// trees and rocks, which fill whatever cannot be walked on.
std::string PaintScenery(const MapLayout& layout, const Land& land, const Region& region,
                         const PropSheets& props);

}  // namespace hk::ground
