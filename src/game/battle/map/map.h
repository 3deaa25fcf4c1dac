#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/foundation/state/ids.h"

namespace hk {

struct MapLayout;

/// The points along which an enemy walks, from the entry to the keep.
using Lane = std::vector<Vec2>;
/// The lanes of one path: the centre first, then pairs to its left and right, moving outwards.
using PathLanes = std::vector<Lane>;

/// The line that runs `radius` beside the flags: to their left for `side` +1, to their right for -1. Points
/// that crowd the one before are dropped, and fewer than three flags give no line.
Lane CreatePoint(std::span<const Vec2> flags, float radius, int side);

/// One route of a map. Its object's children are the flags, in order.
class Path final : public Component {
public:
    WayType wayType = WayType::road;
    /// The half width over which the side lanes spread.
    float radius = 1.0f;
    /// An even number gives one lane fewer, since side lanes come in pairs.
    int countLand = 3;

    /// The lanes on one side of the road, counting the centre.
    int noise() const { return (countLand - 1) / 2 + 1; }
    int countRandomRoad() const { return countLand; }

    /// Built at the first request, and the same from then on.
    const PathLanes& GetPath();

private:
    PathLanes GetRoad() const;

    PathLanes listPoint_;
};

/// The battle's map. It gathers the paths below its child "Paths" when it wakes; they never change
/// afterwards, so a reference to a lane is good for as long as the scene.
class Map final : public SceneInstance<Map> {
public:
    using Paths = std::map<WayType, std::vector<PathLanes>>;

    /// Where the hero of each slot appears, and where it walks to from there.
    std::vector<Ref<Object>> heroStartFlags;
    std::vector<Ref<Object>> heroFlags;

    static const Paths& GetPaths() { return Instance->dicPaths_; }
    static const std::vector<PathLanes>& GetPaths(WayType wayType) { return GetPaths().at(wayType); }
    /// Each path's centre lane as a point for every unit of its length, without the start and with the end.
    static const std::vector<Lane>& GetPoints() { return Instance->allPoints_; }
    static Vec2 GetHeroStartPoint(int index) { return Instance->heroStartFlags.at(index)->position(); }
    static Vec2 GetHeroPoint(int index) { return Instance->heroFlags.at(index)->position(); }

private:
    void Awake() override;

    Paths dicPaths_;
    std::vector<Lane> allPoints_;
};

/// Finds the map's markers, which are its object's children, by name.
class ObjectInMap final : public SceneInstance<ObjectInMap> {
public:
    /// Throws when the map has no such marker.
    static Object& GetObject(std::string_view name);

private:
    void Awake() override;

    std::map<std::string, Ref<Object>, std::less<>> objects_;
};

/// Gives a map's root the layout's paths, hero flags and markers, and its `Map`.
void AddMap(Object& root, const MapLayout& layout);

}  // namespace hk
