#pragma once

#include <string>
#include <vector>

#include "game/battle/map/map_layout.h"
#include "ground_field.h"

namespace hk::ground {

/// The keep that stands where a road ends.
struct Keep {
    Point centre;
    /// The unit vector from its centre to its gate.
    Point facing;
};

/// The lie of a map's land: the shapes of its layout as signed distances, roughened where nature made them.
struct Land {
    /// `seed` decides every accident of the landscape.
    Land(const MapLayout& layout, uint32_t seed);

    uint32_t seed;
    /// Half the size of the fields, which reach past the picture so that no shape ends inside it.
    Point extents;
    std::vector<Keep> keeps;

    Field road;
    Field liquid;
    Field paving;
    /// The ground that heroes can reach; under water and buildings too, since nothing grows there anyway.
    Field open;
    /// What is kept free of scenery: tower points, keeps and whatever was placed by hand.
    Field reserved;
    /// The raised ground that frames the field.
    Field highland;
};

}  // namespace hk::ground
