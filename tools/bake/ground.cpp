/*
 * Paints a map's ground as one SVG, by tracing outlines of distance fields and filling or stroking
 * them. A field is negative inside its shape, so a level above zero traces a wider shape and one
 * below zero a narrower one. The painter reads the region, the props and the land when it is
 * built, then its methods add to one canvas. Later elements cover earlier ones, so the order of
 * the calls is the order of the layers. Noise is seeded from the map file's name.
 */
#include "ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "ground_land.h"
#include "ground_region.h"
#include "ground_scenery.h"

namespace hk::ground {
namespace {

/// The picture reaches this far past the camera's bounds, so that a shaking view shows no edge.
constexpr float kMargin = 0.3f;
// How far below its brink a cliff's foot is drawn, in world units.
constexpr float kCliffHeight = 0.42f;
// Also the distance within which the middles of two spans count as the same bridge.
constexpr float kBridgeHalfWidth = 0.82f;
// The longest step between the places at which a route is tested for water.
constexpr float kBridgeStep = 0.1f;
/// How far a bridge reaches onto the bank.
constexpr float kBridgeFooting = 0.32f;

/// Shapes in the order they are painted. Offsets and widths are in world units.
class Canvas {
public:
    void Fill(const std::string& path, std::string_view colour, float opacity = 1.0f, Point offset = {}) {
        Add(path, fmt::format(R"(fill="{}" fill-opacity="{}")", colour, opacity), offset);
    }

    // The width is in world units, so 0.08 becomes 8.0 in the picture. The style is raw
    // attributes, added as they stand.
    void Stroke(const std::string& path, std::string_view colour, float width, Point offset = {},
                std::string_view style = "") {
        Add(path,
            fmt::format(R"(fill="none" stroke="{}" stroke-width="{:.1f}" {})", colour, 100 * width, style),
            offset);
    }

    void Append(const std::string& elements) { svg_ += elements; }
    const std::string& svg() const { return svg_; }

private:
    // The offset is converted like the path's points, so {0, -0.42} moves the shape 42 units down
    // the picture. A shape without an outline adds no element.
    void Add(const std::string& path, const std::string& paint, Point offset) {
        if (path.empty()) return;
        svg_ +=
            fmt::format("<path {} transform=\"translate({})\" d=\"{}\"/>\n", paint, SvgPoint(offset), path);
    }

    std::string svg_;
};

// One M is enough, since SVG reads the further pairs of numbers as lines. The path stays open.
std::string Polyline(const std::vector<Point>& points) {
    std::string path = "M";
    for (const Point& point : points) path += SvgPoint(point) + ' ';
    return path;
}

/// The line that runs `distance` to the left of another.
std::vector<Point> Beside(const std::vector<Point>& line, float distance) {
    std::vector<Point> result;
    for (size_t i = 0; i < line.size(); ++i) {
        // The direction at a point runs from the one before to the one after, which evens out
        // corners; the ends use their only neighbour. Those two points must differ, or there is
        // nothing to normalize.
        const Point ahead = glm::normalize(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
        // This is a quarter turn to the left: heading along (1, 0), the offset points to (0, 1). A
        // negative distance gives the right side.
        result.push_back(line[i] + Point{-ahead.y, ahead.x} * distance);
    }
    return result;
}

/// The stretches of road that lie over water, each once however many routes share it.
std::vector<std::vector<Point>> FindBridges(const MapLayout& layout, const Land& land) {
    std::vector<std::vector<Point>> bridges;
    std::vector<Point> span;
    const auto endSpan = [&] {
        const auto isWet = [&](Point place) { return land.liquid.At(place) < 0.0f; };
        const auto isSame = [&](const std::vector<Point>& bridge) {
            return glm::distance(bridge[bridge.size() / 2], span[span.size() / 2]) < kBridgeHalfWidth;
        };
        // A span may have touched only the bank, so one wet place is required. An empty span fails
        // that test first, which keeps isSame from reading its middle.
        if (std::ranges::any_of(span, isWet) && std::ranges::none_of(bridges, isSame))
            bridges.push_back(span);
        span.clear();
    };
    for (const MapLayout::Route& route : layout.routes) {
        for (size_t i = 1; i < route.flags.size(); ++i) {
            const Point along = route.flags[i] - route.flags[i - 1];
            // A leg of 0.25 gets three steps, at 0, 1/3 and 2/3 of its length. Its end is left to
            // the next leg as a start, so no place is taken twice.
            const float steps = std::ceil(glm::length(along) / kBridgeStep);
            for (float step = 0; step < steps; ++step) {
                const Point place = route.flags[i - 1] + along * (step / steps);
                // Places on the bank within the footing are gathered too, which carries the deck
                // past the water at both ends. The first place beyond closes the span.
                land.liquid.At(place) < kBridgeFooting ? span.push_back(place) : endSpan();
            }
        }
        // A span must not run on into the next route.
        endSpan();
    }
    return bridges;
}

/// Paints one map, layer upon layer. Light comes from the upper left.
class Painter {
public:
    Painter(const MapLayout& layout, const std::filesystem::path& assetsDir, uint32_t seed)
        : layout_(layout),
          region_(ReadRegion(assetsDir, layout.region)),
          props_(assetsDir, layout.region),
          land_(layout, seed) {}

    std::string Paint() {
        // A field that is deep inside everywhere has the whole grid as its outline, so this soil
        // lies under all the rest.
        PaintSoil(Field(land_.extents, [](Point) { return -Field::kFar; }), region_.soil, land_.seed + 6);
        PaintShade();
        PaintRoads();
        PaintPaving();
        PaintLiquid();
        // Bridges must follow the liquid, which would otherwise cover them.
        for (const std::vector<Point>& bridge : FindBridges(layout_, land_)) PaintBridge(bridge);
        PaintHighland();
        canvas_.Append(PaintDecals(land_, region_, props_));
        canvas_.Append(PaintScenery(layout_, land_, region_, props_));
        return Document();
    }

private:
    /// The outline of the part of `shape` in which `pattern` is negative.
    static std::string Within(const Field& shape, const std::function<float(Point)>& pattern) {
        return shape
            .Map([&](Point place, float distance) {
                // The greater of two values is negative only where both are, which intersects the
                // shape with the pattern. Well outside the shape the pattern cannot matter, so it
                // is not worked out there.
                return distance > 0.2f ? distance : std::max(distance, pattern(place));
            })
            .Outline(0.0f);
    }

    void PaintSoil(const Field& shape, const Region::Tones& tones, uint32_t seed) {
        canvas_.Fill(shape.Outline(0.0f), tones.base);
        const auto mottle = [&](Point place) {
            return Noise(place * 0.42f, seed) + 0.22f * Noise(place * 2.8f, seed + 2);
        };
        // Low mottle gives dark patches and high mottle light ones. The patches of 0.42 lie within
        // those of 0.14, so their middles are painted twice and come out stronger.
        for (const float level : {0.14f, 0.42f}) {
            canvas_.Fill(Within(shape, [&](Point place) { return level + mottle(place); }), tones.dark, 0.3f);
            canvas_.Fill(Within(shape, [&](Point place) { return level - mottle(place); }), tones.light,
                         0.38f);
        }
        // Raising the distance by 0.12 pulls the edge in by as much, which keeps the grain clear
        // of the rim.
        const Field inner = shape.Map([](Point, float distance) { return distance + 0.12f; });
        if (region_.grain == "drifts") {
            const std::string crests = Within(inner, [&](Point place) {
                // The tilt and the noise bend the crests, and the scales below stretch them
                // sideways: x is halved while y is multiplied by 2.4.
                const float wave = place.y + 0.3f * place.x + 0.5f * Noise(place * 0.6f, seed + 3);
                return 0.42f - Noise({place.x * 0.5f, wave * 2.4f}, seed + 4);
            });
            canvas_.Fill(crests, tones.dark, 0.6f, {0.02f, -0.06f});
            canvas_.Fill(crests, tones.light, 0.9f);
        } else if (region_.grain == "plates") {
            const std::string slabs = Within(inner, [&](Point place) {
                // Plates is zero on the seams, so this is the gap left along them: 0.08 at least,
                // and 0.18 where the mottle is 0.5.
                return 0.08f + 0.2f * std::max(0.0f, mottle(place)) - Plates(place * 1.2f, seed + 4);
            });
            canvas_.Fill(slabs, tones.line, 0.4f, {0.015f, -0.04f});
            canvas_.Fill(slabs, tones.light, 0.6f);
        } else {
            const std::string clumps = Within(inner, [&](Point place) {
                // Where the mottle is -0.5 the threshold falls from 0.6 to 0.45, so clumps gather
                // on the dark patches.
                return 0.6f + 0.3f * mottle(place) - Noise({place.x * 3.2f, place.y * 5.0f}, seed + 4);
            });
            canvas_.Fill(clumps, tones.dark, 0.45f);
        }
    }

    /// The ground darkens where it cannot be walked on, and is trodden bare around the tower points.
    void PaintShade() {
        // Subtracting the distance turns the open ground inside out. Without noise, the level 0.12
        // starts 0.12 inside the open ground and -0.25 starts 0.25 outside it, so the shade
        // deepens in two steps.
        const Field wild = land_.open.Map(
            [&](Point place, float toOpen) { return 0.16f * Noise(place * 2.0f, land_.seed + 12) - toOpen; });
        for (const float level : {0.12f, -0.25f}) canvas_.Fill(wild.Outline(level), region_.soil.line, 0.16f);

        Field trodden(land_.extents);
        for (const MapLayout::TowerSpot& spot : layout_.towerPoints) trodden.AddDisc(spot.position, 0.7f);
        trodden = trodden.Map([&](Point place, float distance) {
            return distance + 0.07f * Noise(place * 4.0f, land_.seed + 13);
        });
        canvas_.Fill(trodden.Outline(0.0f), region_.soil.line, 0.28f);
    }

    void PaintRoads() {
        const Region::Tones& tones = region_.road;
        const auto tufted = [&](Point place, float distance) {
            return distance + 0.07f * Noise(place * 6.0f, land_.seed + 14);
        };
        // The levels run from outside the road's edge to well within it, and each fill leaves a
        // rim of the one before. Painted in another order, the wide ones would hide the narrow
        // ones.
        canvas_.Fill(land_.road.Map(tufted).Outline(0.14f), region_.soil.line, 0.42f);
        canvas_.Fill(land_.road.Outline(0.03f), tones.line);
        canvas_.Fill(land_.road.Outline(-0.02f), tones.dark);
        // The road lies lower than its verges, so its upper left edge is in shade.
        canvas_.Fill(land_.road.Outline(-0.08f), tones.base, 1.0f, {0.025f, -0.045f});
        canvas_.Fill(land_.road.Map(tufted).Outline(-0.36f), tones.light, 0.6f);
        for (const MapLayout::Route& route : layout_.routes) {
            // A pair of broken tracks follows each route. The dashes are in picture units and
            // repeat only after 439 of them, or 4.39 world units.
            for (const float side : {-0.3f, 0.3f}) {
                canvas_.Stroke(Polyline(Beside(route.flags, side)), tones.dark, 0.045f, {},
                               R"(stroke-opacity=".25" stroke-dasharray="70 45 18 30 120 90 6 60")");
            }
        }
        PaintStones(land_.road.Map([&](Point place, float distance) {
            // The first term reaches zero 0.2 inside the road's edge, and the second is negative
            // only where the noise is above 0.5, so the stones lie in patches away from the
            // verges.
            return std::max(2 * distance + 0.4f, 0.4f - 0.8f * Noise(place * 0.75f, land_.seed + 15));
        }),
                    tones, 3.4f);
    }

    /// Flat stones, `density` of them to a unit, which shrink away towards the shape's edge.
    void PaintStones(const Field& shape, const Region::Tones& tones, float density) {
        const Field stones = shape.Map([&](Point place, float distance) {
            if (distance > 0.3f) return distance;
            // The gap between stones is 0.075 deep inside the shape and 0.171 at its edge, where
            // 0.8 * 0.12 is added. Small stones vanish first.
            const float gap = 0.075f + 0.8f * std::max(0.0f, distance + 0.12f);
            return gap - Plates(place * density, land_.seed + 16);
        });
        const std::string outline = stones.Outline(0.0f);
        canvas_.Stroke(outline, tones.dark, 0.035f, {0.006f, -0.02f});
        canvas_.Fill(outline, tones.light);
    }

    void PaintPaving() {
        const Field paving = land_.paving.Map([&](Point place, float distance) {
            return distance + 0.16f * Noise(place * 2.0f, land_.seed + 17);
        });
        canvas_.Fill(paving.Outline(-0.08f), region_.paving.base);
        PaintStones(paving, region_.paving, 2.3f);
    }

    void PaintLiquid() {
        const Region::Tones& tones = region_.liquid;
        const Field& liquid = land_.liquid;
        const bool glows = region_.surface == "crust";
        // The bands overlap, so the glow fades outwards: a place 0.15 from the liquid lies under
        // all four, and one 0.7 away only under the widest.
        for (const float level : {0.2f, 0.34f, 0.55f, 0.8f}) {
            if (glows) canvas_.Fill(liquid.Outline(level), tones.base, 0.11f);
        }
        if (!glows) canvas_.Fill(liquid.Outline(0.2f), region_.soil.line, 0.35f);
        canvas_.Fill(liquid.Outline(0.1f), region_.cliff.line);
        canvas_.Fill(liquid.Outline(0.055f), region_.cliff.base);

        // The water lies below its banks, and the northern one shows.
        const Field surface = liquid.Map([&](Point place, float distance) {
            // A place counts as surface only if the place 0.18 above it is liquid too. That lowers
            // the upper edge and leaves the bank's colour in the strip, while the lower edge stays
            // put.
            return std::max(distance - 0.04f, liquid.At(place + Point{0.0f, 0.18f}) - 0.04f);
        });
        canvas_.Fill(surface.Outline(0.0f), tones.line);
        canvas_.Fill(surface.Outline(-0.05f), tones.light);
        canvas_.Fill(surface.Outline(-0.18f), tones.base);
        const Field depths = surface.Map([&](Point place, float distance) {
            return distance + 0.12f * Noise(place * 1.7f, land_.seed + 18);
        });
        // The deeper level lies within the other, so the middle is darkened twice.
        for (const float level : {-0.42f, -0.8f}) canvas_.Fill(depths.Outline(level), tones.dark, 0.55f);
        PaintSurface(surface.Map([](Point, float distance) { return distance + 0.14f; }));
    }

    void PaintSurface(const Field& surface) {
        const uint32_t seed = land_.seed + 19;
        if (region_.surface == "ripples") {
            const auto ripples = [&](Point place) {
                // The noise is squeezed far more in y than in x, which draws it out into long flat
                // streaks.
                return 0.6f - Noise({place.x * 2.0f, place.y * 7.5f}, seed);
            };
            canvas_.Fill(Within(surface, ripples), region_.liquid.line, 0.6f);
            return;
        }
        const bool isCrust = region_.surface == "crust";
        const std::string plates = Within(surface, [&](Point place) {
            // A crust has wider gaps between its plates, and the noise varies them from place to
            // place.
            return (isCrust ? 0.26f : 0.13f) + 0.2f * Noise(place * 0.9f, seed) - Plates(place * 1.7f, seed);
        });
        // The fill comes second and covers the inner half of this stroke, which leaves a thin rim.
        canvas_.Stroke(plates, isCrust ? "#c2301c" : region_.liquid.dark, 0.06f, {0.0f, -0.02f});
        canvas_.Fill(plates, isCrust ? region_.cliff.dark : region_.liquid.line, 0.9f);
    }

    void PaintBridge(const std::vector<Point>& span) {
        const Region::Tones& tones = region_.bridge;
        const std::string deck = Polyline(span);
        const float width = 2 * kBridgeHalfWidth;
        // Butt caps replace the document's round ones, which would lengthen each dash by half the
        // stroke's width and close the seams.
        const auto planks = [](std::string_view dashes) {
            return fmt::format(R"(stroke-linecap="butt" stroke-dasharray="{}")", dashes);
        };
        canvas_.Stroke(deck, region_.shadow, width + 0.2f, {0.1f, -0.1f},
                       R"(stroke-linecap="butt" stroke-opacity=".3")");
        canvas_.Stroke(deck, tones.line, width, {}, R"(stroke-linecap="butt")");
        // Each plank takes 24 units: a gap of 3, where the darker line shows through, then 21 of
        // board.
        canvas_.Stroke(deck, tones.base, width, {}, planks("0 3 21 0"));
        // This pattern spans three planks, 72 units in all: the second is lit over its whole 21
        // units, the others over only 6.
        canvas_.Stroke(deck, tones.light, width, {}, planks("0 3 6 15 0 3 21 0 0 3 6 15"));
        for (const float side : {-kBridgeHalfWidth, kBridgeHalfWidth}) {
            const std::vector<Point> rail = Beside(span, side);
            // A line from a point to itself has no length, but its round cap still paints a dot,
            // which serves as a post.
            const std::string posts =
                Polyline({rail.front(), rail.front()}) + Polyline({rail.back(), rail.back()});
            for (const auto& [path, girth] : {std::pair{Polyline(rail), 0.13f}, std::pair{posts, 0.24f}}) {
                canvas_.Stroke(path, tones.line, girth + 0.09f);
                canvas_.Stroke(path, tones.dark, girth);
                canvas_.Stroke(path, tones.light, girth * 0.55f, {-0.015f, 0.025f});
            }
        }
    }

    void PaintHighland() {
        const Region::Tones& rock = region_.cliff;
        const std::string brink = land_.highland.Outline(0.0f);
        // The shadow falls to the lower right, and further down than the cliff is high, so it
        // shows beyond the foot.
        canvas_.Fill(brink, region_.shadow, 0.24f, {0.45f, -kCliffHeight - 0.4f});
        // The face is a stack of copies of the brink that widen towards the foot, so its flanks show too.
        constexpr std::array kDepths{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
        const auto girth = [](float depth) { return 0.22f + 0.26f * depth; };
        // All the rims come before the faces; otherwise the rim of a higher copy would draw a line
        // across the face below it. The girth grows from 0.22 at the brink to 0.48 at the foot.
        for (const float depth : kDepths) {
            canvas_.Stroke(brink, rock.line, girth(depth) + 0.09f, {0.0f, -kCliffHeight * depth});
        }
        for (const float depth : kDepths) {
            const Point drop{0.0f, -kCliffHeight * depth};
            // The copies at depths 1.0 and 0.8 take the darker pair of tones.
            const bool isFoot = depth > 0.7f;
            canvas_.Stroke(brink, isFoot ? rock.dark : rock.base, girth(depth), drop);
            canvas_.Stroke(brink, isFoot ? rock.base : rock.light, girth(depth), drop,
                           R"(stroke-linecap="butt" stroke-dasharray="26 31 12 44 38 19")");
        }
        canvas_.Stroke(brink, rock.line, 0.08f);
        // The strokes above straddle the brink, and the soil of the plateau covers their inner
        // halves.
        PaintSoil(land_.highland, region_.highland, land_.seed + 40);
        canvas_.Stroke(land_.highland.Outline(-0.04f), region_.highland.light, 0.08f);
    }

    std::string Document() const {
        // Camera extents of 9 by 5 give halves of 930 and 530, so a picture of 1860 by 1060.
        const Point half = 100.0f * (layout_.cameraExtents + kMargin);
        const std::string frame = fmt::format(R"(x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}")",
                                              -half.x, -half.y, 2 * half.x, 2 * half.y);
        // The last rectangle lays the light over the whole picture: sunlight that fades out before
        // the middle of the gradient, then shadow that grows towards its rim.
        return fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0:.0f} {1:.0f} {2:.0f} {3:.0f}" width="{2:.0f}" height="{3:.0f}" stroke-linejoin="round" stroke-linecap="round">
<defs>{4}
<radialGradient id="daylight" cx=".46" cy=".46" r=".7" fx=".3" fy=".22"><stop stop-color="{5}" stop-opacity=".17"/>
<stop offset=".48" stop-color="{5}" stop-opacity="0"/><stop offset=".5" stop-color="{6}" stop-opacity="0"/>
<stop offset="1" stop-color="{6}" stop-opacity=".4"/></radialGradient></defs>
{7}<rect {8} fill="url(#daylight)"/></svg>
)svg",
            -half.x, -half.y, 2 * half.x, 2 * half.y, props_.definitions(), region_.sunlight, region_.shadow,
            canvas_.svg(), frame);
    }

    // Only a reference is held, so the layout must outlive the painter.
    const MapLayout& layout_;
    Region region_;
    PropSheets props_;
    Land land_;
    Canvas canvas_;
};

uint32_t SeedOf(const std::filesystem::path& mapFile) {
    uint32_t seed = 0;
    // Only the name without folder and extension counts, so renaming a map changes its picture and
    // moving it does not. The sum wraps around: "a" gives 9409 and "ab" gives 9409 * 131 + 9506 =
    // 1242085.
    for (const char letter : mapFile.stem().string()) seed = seed * 131 + static_cast<uint32_t>(letter) * 97;
    return seed;
}

}  // namespace
}  // namespace hk::ground

std::string hk::GroundSvg(const std::filesystem::path& mapFile, const std::filesystem::path& assetsDir) {
    // The layout is read outside the try block, so errors from reading it pass through unchanged,
    // while those from painting get the map's path in front.
    const MapLayout layout = ReadMapLayout(mapFile);
    try {
        return ground::Painter(layout, assetsDir, ground::SeedOf(mapFile)).Paint();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", mapFile.string(), error.what()));
    }
}
