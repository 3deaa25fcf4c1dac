/*
 * Reads a stage's Tiled JSON into a `MapLayout`, turning pixels with y down into world units with
 * y up. `ReadMapLayout` parses the file and hands it to a `LayoutReader`, which sends each object
 * to a reader chosen by its layer's name and, on some layers, by its class. Roads and rivers have
 * their corners rounded on the way, and polygons are turned clockwise. Errors travel up as
 * exceptions and gather context: first the layer and object, then the file.
 */
#include "game/battle/map/map_layout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace hk {
namespace {

using Json = nlohmann::json;
using Point = MapLayout::Point;

constexpr float kPixelsPerUnit = 100.0f;
/// How far before a corner a road starts to turn, unless the route says otherwise.
constexpr float kDefaultRounding = 1.5f;
/// Flags in a bend are about this far apart, so that even the inner lane keeps all of its points.
constexpr float kFlagSpacing = 0.45f;
constexpr float kLeastFlagSpacing = 0.4f;

/// Tiled keeps custom properties in a list of its own, which it leaves out when it is empty.
template <class T>
T Property(const Json& owner, std::string_view name, T fallback) {
    // A property that is present with a value of the wrong type throws instead of giving the
    // fallback.
    for (const Json& property : owner.value("properties", Json::array())) {
        if (property.at("name") == name) return property.at("value").get<T>();
    }
    return fallback;
}

/// Tiled 1.9 alone calls an object's class "class"; the versions before and after it say "type".
std::string ClassOf(const Json& object) {
    return object.value("class", object.value("type", ""));
}

// Sums the cross products of neighbouring corners, which gives twice the signed area. With y up, a
// negative sum means clockwise: (0,0), (0,1), (1,1) gives -1. The points must therefore be in
// world units already, since flipping y flips the sign.
bool IsClockwise(const MapLayout::Polygon& polygon) {
    float area = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area < 0.0f;
}

/// Replaces each corner of a line by an arc that begins up to `rounding` before it.
std::vector<Point> RoundCorners(const std::vector<Point>& corners, float rounding) {
    // Needs at least one corner, and no two neighbours may be equal, since a side of zero length
    // cannot be normalised. `Points` sees to both.
    std::vector<Point> flags{corners.front()};
    const auto add = [&](Point flag) {
        if (glm::distance(flag, flags.back()) > kLeastFlagSpacing) flags.push_back(flag);
    };
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Point in = corners[i] - corners[i - 1];
        const Point out = corners[i + 1] - corners[i];
        // An arc takes at most half of each side, so the arcs of neighbouring corners cannot
        // overlap. For corners (0,0), (4,0), (4,2) and a rounding of 1.5, the cut is 1 and the arc
        // runs from (3,0) to (4,1).
        const float cut = std::min({rounding, glm::length(in) / 2, glm::length(out) / 2});
        const Point from = corners[i] - glm::normalize(in) * cut;
        const Point to = corners[i] + glm::normalize(out) * cut;
        // With this weight on the corner, the quadratic curve is a piece of a circle.
        const float weight = glm::length(glm::normalize(in) + glm::normalize(out)) / 2;
        // At least one step, or `t` would divide by zero. In the example above the ends are 1.41
        // apart, which makes three steps and four flags. With a rounding of 0 both ends fall on
        // the corner, and `add` drops the second.
        const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / kFlagSpacing));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
            // Dividing by the sum of the weights keeps the point on the curve. Halfway through the
            // example it is about (3.71,0.29), at distance 1 from the circle's centre (3,1).
            add((from * a + corners[i] * b + to * c) / (a + b + c));
        }
    }
    // A line of two corners has no bend to add flags, yet `CreatePoint` wants three. A road from
    // (0,0) to (4,0) gets one at (2,0).
    if (flags.size() == 1) add((corners.front() + corners.back()) / 2.0f);
    // The road must end exactly on its last corner, so a flag too close to it gives way.
    if (glm::distance(corners.back(), flags.back()) <= kLeastFlagSpacing) flags.pop_back();
    flags.push_back(corners.back());
    return flags;
}

/// Sorts the objects of a Tiled map into a layout, by the name of the layer that each is on.
class LayoutReader {
public:
    explicit LayoutReader(const Json& map) {
        const Point pixels{map.at("width").get<float>() * map.at("tilewidth").get<float>(),
                           map.at("height").get<float>() * map.at("tileheight").get<float>()};
        // Must be set before any layer is read, because `ToWorld` measures from it. A map of 40 by
        // 20 tiles of 64 pixels is 2560 by 1280 pixels, so the extents are 12.8 and 6.4.
        layout_.cameraExtents = pixels / (2 * kPixelsPerUnit);
        layout_.region = Property<std::string>(map, "region", "");
        for (const Json& layer : map.at("layers")) {
            // Image layers may be used for tracing over the baked ground.
            if (layer.at("type") == "objectgroup") ReadLayer(layer);
        }
        // Checked after all the layers, which may come in any order.
        if (layout_.region.empty()) throw std::runtime_error("the map has no property \"region\"");
        if (layout_.routes.empty()) throw std::runtime_error("the layer \"Paths\" holds no path");
        if (layout_.outline.empty()) throw std::runtime_error("the layer \"Walkable\" holds no outline");
    }

    const MapLayout& layout() const { return layout_; }

private:
    void ReadLayer(const Json& layer) {
        const std::string name = layer.at("name");
        for (const Json& object : layer.at("objects")) {
            try {
                ReadObject(name, object);
            } catch (const std::exception& error) {
                // The id is the one that Tiled shows for the object, or 0 if the file gives none.
                throw std::runtime_error(
                    fmt::format("layer \"{}\", object {}: {}", name, object.value("id", 0), error.what()));
            }
        }
    }

    void ReadObject(const std::string& layer, const Json& object) {
        const std::string name = object.value("name", "");
        if (layer == "Paths") {
            ReadRoute(name, object);
        } else if (layer == "TowerPoints") {
            layout_.towerPoints.push_back({name, Centre(object), Property(object, "disableOnHardMode", false),
                                           Property<std::string>(object, "tower", "")});
        } else if (layer == "Objects") {
            ReadPlaced(name, object);
        } else if (layer == "Walkable") {
            if (!layout_.outline.empty()) throw std::runtime_error("a map has only one outline");
            layout_.outline = Polygon(object);
        } else if (layer == "Obstacles") {
            layout_.obstacles.push_back({ClassOf(object), Polygon(object)});
        } else if (layer == "Terrain" && object.contains("polyline")) {
            // A polyline here is a river, whose bends are rounded as a road's are. Anything else
            // on this layer has to be a polygon.
            layout_.rivers.push_back({ClassOf(object), Line(object), Property(object, "width", 1.0f)});
        } else if (layer == "Terrain") {
            layout_.terrain.push_back({ClassOf(object), Polygon(object)});
        } else if (layer == "Props") {
            layout_.props.push_back({name, Centre(object), Property(object, "scale", 1.0f)});
        } else {
            // A misspelt layer name is reported instead of losing its objects. A layer without
            // objects does not get this far, whatever its name.
            throw std::runtime_error("unknown layer");
        }
    }

    void ReadRoute(const std::string& name, const Json& object) {
        MapLayout::Route route{name, Line(object)};
        // The fallback is the route's own default, so the defaults stay in `MapLayout::Route`
        // alone.
        route.radius = Property(object, "radius", route.radius);
        route.countLand = Property(object, "countLand", route.countLand);
        layout_.routes.push_back(std::move(route));
    }

    void ReadPlaced(const std::string& name, const Json& object) {
        const std::string kind = ClassOf(object);
        const Point position = Centre(object);
        if (kind == "HeroStart") {
            layout_.heroStartFlags.push_back(position);
        } else if (kind == "HeroFlag") {
            layout_.heroFlags.push_back(position);
        } else if (kind == "Marker") {
            layout_.markers.push_back({name, position});
        } else if (kind == "Heart") {
            layout_.heart = position;
        } else if (kind == "Statue" || kind == "Golem") {
            const int waveAction = Property(object, "waveAction", 0);
            // A missing property reads as 0 and ends up here too, so a statue or golem must name
            // its wave.
            if (waveAction < 1) throw std::runtime_error("the property \"waveAction\" must be 1 or more");
            (kind == "Statue" ? layout_.statue : layout_.golem) = MapLayout::Sleeper{position, waveAction};
        } else {
            throw std::runtime_error(fmt::format("unknown class \"{}\"", kind));
        }
    }

    /// The world position of a point given in pixels from the object's origin.
    Point ToWorld(const Json& object, Point local) const {
        if (object.value("rotation", 0.0f) != 0.0f) throw std::runtime_error("objects cannot be rotated");
        const Point units =
            (Point{object.at("x").get<float>(), object.at("y").get<float>()} + local) / kPixelsPerUnit;
        // Moves the origin from the top left corner to the middle and turns y upwards. With
        // extents of 12.8 and 6.4, pixel (0,0) becomes (-12.8,6.4) and pixel (1280,640) becomes
        // (0,0).
        return {units.x - layout_.cameraExtents.x, layout_.cameraExtents.y - units.y};
    }

    Point Centre(const Json& object) const {
        // A point object has no size, so its centre is its own position.
        return ToWorld(object, Point{object.value("width", 0.0f), object.value("height", 0.0f)} / 2.0f);
    }

    std::vector<Point> Points(const Json& object, const char* shape, size_t least) const {
        std::vector<Point> points;
        for (const Json& point : object.value(shape, Json::array())) {
            points.push_back(ToWorld(object, {point.at("x").get<float>(), point.at("y").get<float>()}));
        }
        // Drops points that repeat the one before, so they do not count towards `least`. A
        // polygon's last point may still equal its first.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        if (points.size() < least) {
            throw std::runtime_error(fmt::format("expected a {} of {} points or more", shape, least));
        }
        return points;
    }

    std::vector<Point> Line(const Json& object) const {
        return RoundCorners(Points(object, "polyline", 2), Property(object, "rounding", kDefaultRounding));
    }

    /// Clockwise, whichever way round it was drawn.
    MapLayout::Polygon Polygon(const Json& object) const {
        MapLayout::Polygon polygon = Points(object, "polygon", 3);
        if (!IsClockwise(polygon)) std::ranges::reverse(polygon);
        return polygon;
    }

    MapLayout layout_;
};

}  // namespace

MapLayout ReadMapLayout(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be opened");
        // `layout()` refers into the temporary reader, and the return copies the layout before
        // that reader is destroyed.
        return LayoutReader(Json::parse(stream)).layout();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::filesystem::path MapFile(int stage) {
    return fmt::format("maps/stage{:02}.tmj", stage);
}

std::string GroundSprite(int stage) {
    return fmt::format("grounds/stage{:02}", stage);
}

}  // namespace hk
