/*
 * Turns a map's layout into scene objects and their flags into lanes to walk along. `AddMap` hangs
 * the flags below "Paths" and the markers below "ObjectInMap", and adds the components that gather
 * them. When `Map` wakes, it asks each active `Path` for its lanes, which `CreatePoint` derives
 * from the flags, and samples the centre lane at even steps. `ObjectInMap` likewise indexes its
 * children by name when it wakes.
 */
#include "game/battle/map/map.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/map/map_layout.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr size_t kLeastFlags = 3;
constexpr float kLeastPointSpacing = 0.2f;
constexpr float kSampleSpacing = 1.0f;

Lane Sample(const Lane& lane) {
    Lane samples;
    const float length = GameExtension::GetLengthPath(lane);
    // The distance grows before it is used, so a lane 2.5 long is asked for its positions at 1, 2
    // and 3. An empty lane has to measure 0 to give no samples.
    for (float distance = 0; distance < length;) {
        distance += kSampleSpacing;
        samples.push_back(GameExtension::GetPositionAtDistance(lane, distance));
    }
    return samples;
}

Object& AddPoint(Object& parent, std::string name, Vec2 position) {
    Object& point = parent.AddChild(std::move(name));
    point.transform().SetLocalPosition(position);
    return point;
}

std::vector<Ref<Object>> AddFlags(Object& parent, std::span<const Vec2> positions) {
    std::vector<Ref<Object>> flags;
    for (const Vec2& position : positions) {
        flags.emplace_back(&AddPoint(parent, fmt::format("Flag {}", flags.size()), position));
    }
    return flags;
}

}  // namespace

Lane CreatePoint(std::span<const Vec2> flags, float radius, int side) {
    Lane lane;
    if (flags.size() < kLeastFlags) return lane;
    for (size_t i = 0; i < flags.size(); ++i) {
        // Both neighbours are clamped to the ends, so the first and last flags take their
        // direction from their one neighbour. With flags at (0,0), (1,0) and (2,0), radius 0.5 and
        // side 1, the line starts at (0,0.5).
        const Vec2 next = flags[std::min(i + 1, flags.size() - 1)];
        const Vec2 previous = flags[i > 0 ? i - 1 : 0];
        const Vec2 ahead = Normalized(next - previous);
        const Vec2 point = flags[i] + Vec2{-ahead.y, ahead.x} * (static_cast<float>(side) * radius);
        if (lane.empty() || Distance(point, lane.back()) > kLeastPointSpacing) lane.push_back(point);
    }
    return lane;
}

const PathLanes& Path::GetPath() {
    // The flags, `radius` and `countLand` are read at the first call, so they must be set by then.
    if (listPoint_.empty()) listPoint_ = GetRoad();
    return listPoint_;
}

PathLanes Path::GetRoad() const {
    std::vector<Vec2> flags;
    for (const Object* flag : object().children()) flags.push_back(flag->position());

    // The centre lane is added even when it is empty, so `front()` in `Map::Awake` has a lane to
    // return.
    PathLanes lanes{CreatePoint(flags, 0, 1)};
    for (int pair = 1; pair < noise(); ++pair) {
        // The offsets stay short of `radius`: five lanes make `noise()` 3, and the pairs run at
        // 1/3 and 2/3 of it.
        const float offset = radius * static_cast<float>(pair) / static_cast<float>(noise());
        for (const int side : {1, -1}) lanes.push_back(CreatePoint(flags, offset, side));
    }
    return lanes;
}

void Map::Awake() {
    const Object* paths = object().Find("Paths");
    if (!paths) throw std::logic_error(fmt::format("{} has no child \"Paths\"", object().Path()));
    for (Path* path : paths->GetAllInChildren<Path>()) {
        if (!path->object().activeInHierarchy()) continue;
        dicPaths_[path->wayType].push_back(path->GetPath());
        allPoints_.push_back(Sample(path->GetPath().front()));
    }
}

Object& ObjectInMap::GetObject(std::string_view name) {
    const auto found = Instance->objects_.find(name);
    if (found == Instance->objects_.end()) {
        throw std::out_of_range(fmt::format("the map has no marker \"{}\"", name));
    }
    return *found->second;
}

void ObjectInMap::Awake() {
    for (Object* child : object().children()) {
        if (!objects_.emplace(child->name(), child).second) {
            throw std::logic_error(fmt::format("the map has two markers \"{}\"", child->name()));
        }
    }
}

void AddMap(Object& root, const MapLayout& layout) {
    Object& paths = root.AddChild("Paths");
    for (const MapLayout::Route& route : layout.routes) {
        Object& object = paths.AddChild(route.name);
        AddFlags(object, route.flags);
        // No way type is set here, so each of these paths keeps the default, road.
        auto& path = object.Add<Path>();
        path.radius = route.radius;
        path.countLand = route.countLand;
    }

    Object& markers = root.AddChild("ObjectInMap");
    for (const MapLayout::Marker& marker : layout.markers) AddPoint(markers, marker.name, marker.position);
    // Added after the markers, because its `Awake` indexes the children that exist at that moment.
    // `Map` follows "Paths" for the same reason.
    markers.Add<ObjectInMap>();

    auto& map = root.Add<Map>();
    map.heroStartFlags = AddFlags(root.AddChild("HeroStartFlags"), layout.heroStartFlags);
    map.heroFlags = AddFlags(root.AddChild("HeroFlags"), layout.heroFlags);
}

}  // namespace hk
