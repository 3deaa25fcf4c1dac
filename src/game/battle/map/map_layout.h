#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace hk {

/// Everything that a stage's Tiled file says, in world units with y up and the origin in the middle of the
/// map. The battle builds its map template from it and the baker paints the ground from it, so this file
/// depends on neither. docs/maps.md describes the format.
struct MapLayout {
    using Point = glm::vec2;
    using Polygon = std::vector<Point>;

    /// One way from an entry to the keep. Its corners are already rounded.
    struct Route {
        std::string name;
        std::vector<Point> flags;
        float radius = 1.0f;
        int countLand = 3;
    };

    struct TowerSpot {
        std::string name;
        Point position{};
        bool disableOnHardMode = false;
        /// The name of a `TowerID` that stands here from the start, or empty.
        std::string tower;
    };

    struct Marker {
        std::string name;
        Point position{};
    };

    /// Something that stands on the map and stirs at a given wave.
    struct Sleeper {
        Point position{};
        int waveAction = 0;
    };

    /// A clockwise polygon. Its kind tells the painter what to draw there.
    struct Area {
        std::string kind;
        Polygon points;
    };

    struct River {
        std::string kind;
        std::vector<Point> course;
        float width = 0.0f;
    };

    struct Prop {
        std::string name;
        Point position{};
        float scale = 1.0f;
    };

    std::string region;
    /// Half the width and height of the rectangle around the origin that the camera stays inside.
    Point cameraExtents{};

    std::vector<Route> routes;
    std::vector<TowerSpot> towerPoints;
    std::vector<Point> heroStartFlags;
    std::vector<Point> heroFlags;
    std::vector<Marker> markers;

    /// Where allies may walk: inside the clockwise outline and outside every obstacle.
    Polygon outline;
    std::vector<Area> obstacles;

    /// Set on the maps whose heart stands in the open, where enemies can strike it.
    std::optional<Point> heart;
    std::optional<Sleeper> statue;
    std::optional<Sleeper> golem;

    // Only painted.
    std::vector<Area> terrain;
    std::vector<River> rivers;
    std::vector<Prop> props;
};

/// Throws an error that names the file and the object if the file is no well-formed map.
MapLayout ReadMapLayout(const std::filesystem::path& file);

/// The file of a stage within the assets' folder, such as "maps/stage07.tmj".
std::filesystem::path MapFile(int stage);

/// The sprite of a stage's baked ground, whose pivot is the origin.
std::string GroundSprite(int stage);

}  // namespace hk
