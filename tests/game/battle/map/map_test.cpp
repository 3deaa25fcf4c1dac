/*
 * Covers the way from a map file to the lanes that enemies walk. One group of tests builds layouts
 * in memory, loads them into a scene and asks Map for lanes, sample points, flags and markers. The
 * other writes a small map file to a temporary folder and reads it back, to check the change of
 * units, the rounded corners and the error messages. The two share no state, and the file tests
 * need no scene.
 */
#include "game/battle/map/map.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/line.h"
#include "game/battle/map/map_layout.h"
#include "game/battle/map/path_line.h"
#include "support/game_test.h"

namespace hk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MapTest : public GameTest {
protected:
    void Load(const MapLayout& layout) {
        ChangeScene(
            [&](Object& scene) { scene.AddChild("Map", [&](Object& root) { AddMap(root, layout); }); });
    }

    void LoadStraightPath(float length, int countLand) {
        MapLayout layout;
        // The middle flag is there because a lane with fewer than three flags comes out empty.
        layout.routes.push_back({"Path", {{0, 0}, {2, 0}, {length, 0}}, 1.5f, countLand});
        Load(layout);
    }
};

TEST_F(MapTest, SideLanesComeInPairsFromTheCentreOutwardsLeftFirst) {
    const std::pair<int, std::vector<float>> cases[] = {
        {2, {0}}, {3, {0, 0.75f, -0.75f}}, {4, {0, 0.75f, -0.75f}}, {5, {0, 0.5f, -0.5f, 1, -1}}};
    for (const auto& [countLand, expected] : cases) {
        LoadStraightPath(10, countLand);
        std::vector<float> offsets;
        for (const Lane& lane : Map::GetPaths(WayType::road).at(0)) offsets.push_back(lane.back().y);
        EXPECT_EQ(offsets, expected) << countLand << " lanes";
    }
}

TEST_F(MapTest, SamplesLeaveOutTheStartAndFinishOnTheEnd) {
    LoadStraightPath(3, 3);
    EXPECT_THAT(Map::GetPoints().at(0), ElementsAre(Vec2(1, 0), Vec2(2, 0), Vec2(3, 0)));
    LoadStraightPath(3.25f, 3);
    // Samples are one unit apart, and the remaining 0.25 adds the end as a point of its own. At a
    // length of exactly 3 the end must not appear twice.
    EXPECT_THAT(Map::GetPoints().at(0), ElementsAre(Vec2(1, 0), Vec2(2, 0), Vec2(3, 0), Vec2(3.25f, 0)));
}

TEST_F(MapTest, ALaneDropsCrowdedPointsAndNeedsThreeFlags) {
    const Lane flags{{0, 0}, {0.1f, 0}, {4, 0}, {4.15f, 0}};
    // A flag too close to the one kept before it is dropped, even when it is the last: 4.15 gives
    // way to 4.
    EXPECT_THAT(CreatePoint(flags, 0, 1), ElementsAre(Vec2(0, 0), Vec2(4, 0)));
    EXPECT_TRUE(CreatePoint(Lane{{0, 0}, {4, 0}}, 0, 1).empty());
}

TEST_F(MapTest, FindsFlagsBySlotAndMarkersByName) {
    MapLayout layout;
    layout.heroStartFlags = {{1, 1}, {2, 2}};
    layout.heroFlags = {{3, 3}, {4, 4}};
    layout.markers = {{"Well", {5, 5}}};
    Load(layout);
    EXPECT_EQ(Map::GetHeroStartPoint(1), Vec2(2, 2));
    EXPECT_EQ(Map::GetHeroPoint(0), Vec2(3, 3));
    EXPECT_EQ(ObjectInMap::GetObject("Well").position(), Vec2(5, 5));
    // An unknown name throws instead of giving back a null object.
    EXPECT_THROW(ObjectInMap::GetObject("Mill"), std::out_of_range);
}

TEST_F(MapTest, AHintFadesAfterTenSecondsAndIsOpaqueAgainForItsNextUse) {
    Object& hint = scene().AddChild("PathLine", BuildPathLine);
    const LineRenderer& line = hint.Require<LineRenderer>();
    hint.Require<PathLine>().Setup(Lane{{0, 0}, {1, 0}}, true);
    Wait(10.5f);
    // The fade runs from 10 to 11 seconds, so half the opacity is left here, and at 11.1 the hint
    // is gone.
    EXPECT_NEAR(line.startColor.a, 0.5f, 0.05f);
    Wait(0.6f);
    EXPECT_FALSE(hint.activeSelf());

    // The same object is used again after it faded to nothing, so Setup must restore the colour.
    // With false it stays for good.
    hint.Require<PathLine>().Setup(Lane{{0, 0}, {1, 0}}, false);
    Wait(12);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(line.endColor.a, 1);
}

/// Reads a map of 4 by 6 units with a bent path, an outline drawn counter-clockwise, and one more layer.
MapLayout ReadSmallMap(std::string_view layerName, std::string_view object) {
    const TempFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read. The layer's name and its object are pasted in as they are, so the object
    // must be valid JSON.
    std::ofstream(folder.path() / "small.tmj")
        << R"({"width": 4, "height": 6, "tilewidth": 100, "tileheight": 100,
      "properties": [{"name": "region", "value": "meadow"}], "layers": [
      {"name": "Paths", "type": "objectgroup", "objects": [{"x": 0, "y": 100,
        "polyline": [{"x": 0, "y": 0}, {"x": 400, "y": 0}, {"x": 400, "y": 500}]}]},
      {"name": "Walkable", "type": "objectgroup", "objects": [{"x": 0, "y": 0,
        "polygon": [{"x": 0, "y": 0}, {"x": 0, "y": 600}, {"x": 400, "y": 0}]}]},
      {"type": "objectgroup", "name": ")"
        << layerName << R"(", "objects": [)" << object << "]}]}";
    return ReadMapLayout(folder.path() / "small.tmj");
}

TEST(MapLayoutTest, TurnsTiledsPixelsIntoWorldUnitsAndRoundsCorners) {
    const MapLayout layout =
        ReadSmallMap("TowerPoints", R"({"x": 240, "y": 40, "width": 120, "height": 120})");
    EXPECT_EQ(layout.cameraExtents, Vec2(2, 3));
    // The box's centre is at pixel (300, 100). At 100 pixels to a unit, with the origin in the
    // middle and y pointing up, that is 3 - 2 = 1 and 3 - 1 = 2.
    EXPECT_EQ(layout.towerPoints.at(0).position, Vec2(1, 2));
    // The file's points come back in reverse, because an outline drawn counter-clockwise is turned
    // clockwise.
    EXPECT_THAT(layout.outline, ElementsAre(Vec2(2, 3), Vec2(-2, -3), Vec2(-2, 3)));

    const Lane& flags = layout.routes.at(0).flags;
    ASSERT_GT(flags.size(), 4U);
    EXPECT_EQ(flags.front(), Vec2(-2, 2));
    EXPECT_EQ(flags.back(), Vec2(2, -3));
    // The corner at (2, 2) becomes an arc of radius 1.5 around (0.5, 0.5), and the flags between
    // the two ends lie on it.
    for (size_t i = 1; i + 1 < flags.size(); ++i) EXPECT_NEAR(Distance(flags[i], {0.5f, 0.5f}), 1.5f, 1e-4f);
}

TEST(MapLayoutTest, AMistakeNamesTheFileTheLayerAndTheObject) {
    const std::array<std::string, 3> cases[] = {
        {"Objects", R"({"id": 7, "type": "Gollem", "x": 0, "y": 0})", "unknown class \"Gollem\""},
        {"Objects", R"({"id": 7, "class": "Golem", "x": 0, "y": 0})", "the property \"waveAction\""},
        {"Obstacles", R"({"id": 7, "x": 0, "y": 0, "width": 9, "height": 9})", "expected a polygon"},
        {"Towers", R"({"id": 7, "x": 0, "y": 0})", "unknown layer"},
    };
    // Each case holds the layer, the object and the end of the message. The first two show that
    // both "type" and "class" are read as the object's class.
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ReadSmallMap(mistake[0], mistake[1]); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr("small.tmj: layer \"" + mistake[0] + "\", object 7: " + mistake[2])));
    }
}

}  // namespace
}  // namespace hk
