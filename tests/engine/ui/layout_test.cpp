/*
 * Lays out rectangles, rows, columns and grids on a test screen and checks where they end up, then
 * checks what is drawn, in which order and with what opacity. Covers compares places in canvas
 * units from the middle of the screen, while Drawn renders the whole world and returns its
 * vertices in drawing order. Changes to the screen or to arranged content are followed by a Step
 * before they are checked, since the layout is brought up to date there. A plain image gives four
 * vertices, so the tests count images by vertices.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/test_screen.h"

namespace hk {
namespace {

class Layout : public ScreenTest {
protected:
    /// Whether the rectangle covers that box of the canvas.
    static testing::AssertionResult Covers(const RectTransform& rect, Vec2 min, Vec2 max) {
        // WorldRect is in world units; dividing by the canvas scale lets the tests write the
        // numbers they laid out with. The tolerance is for both corners together.
        const Rect box = Affine{}.Scaled(1 / Canvas::kScale).Bounds(rect.WorldRect());
        if (Distance(box.min, min) + Distance(box.max, max) < 0.05f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
    }

    static std::vector<DrawList::ScreenVertex> Drawn() {
        DrawList list;
        DrawWorld(list);
        std::vector<DrawList::ScreenVertex> all;
        for (const auto& batch : list.batches())
            all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        return all;
    }
};

TEST_F(Layout, AnchorsFollowTheScreensShape) {
    auto& bar = AddRect(root(), "Bar").Dock(Align::Bottom, 200, Padding::All(20));
    auto& badge = AddRect(bar.object(), "Badge").Place(Align::TopRight, {-10, -10}, {50, 50});
    auto& face = AddRect(bar.object(), "Face").Stretch({10, 20, 30, 40});
    // The canvas is 1080 by 1920 here, so the bar spans -520 to 520 and -940 to -740. The face
    // keeps 10 from its left, 20 from its top, 30 from its right and 40 from its bottom.
    EXPECT_TRUE(Covers(face, {-510, -900}, {490, -760}));

    // The canvas never gets smaller than 1080 by 1920 in these shapes. At 3:4 it keeps its height
    // and widens to 1440; at 9:21 it keeps its width and grows to 2520, half of which is the
    // camera's 12.6 world units.
    Screen::SetSize({600, 800});
    Step();
    EXPECT_TRUE(Covers(badge, {640, -800}, {690, -750}));
    Screen::SetSize({900, 2100});
    Step();
    EXPECT_TRUE(Covers(bar, {-520, -1240}, {520, -1040}));
    EXPECT_FLOAT_EQ(root().Require<Canvas>().camera->size, 12.6f);
}

TEST_F(Layout, TransformAndAnchorsAgreeOnThePosition) {
    auto& panel = AddRect(root(), "Panel", {400, 400});
    auto& pin = AddRect(panel.object(), "Pin").Place(Align::TopLeft, {0, 0}, {10, 10});
    pin.transform().SetPosition({1, 1});
    Step();
    // World (1, 1) is (100, 100) on the canvas, and the panel's top left corner is (-200, 200), so
    // the offset is (300, -100). Widening the panel moves that corner to -300 and takes the pin
    // along.
    EXPECT_LT(Distance(pin.anchoredPosition(), {300, -100}), 0.01f);

    panel.SetSize({600, 400});
    EXPECT_TRUE(Covers(pin, {0, 90}, {10, 100}));
    pin.object().SetParentInPlace(&root());
    Step();
    EXPECT_TRUE(Covers(pin, {0, 90}, {10, 100}));
    // SetParent keeps the anchored offset and lets the place change, the reverse of
    // SetParentInPlace.
    pin.SetAnchoredPosition({0, 0}).object().SetParent(&panel.object());
    EXPECT_TRUE(Covers(pin, {-300, 190}, {-290, 200}));
}

TEST_F(Layout, RowSharesSpareRoomAndSkipsWhatIsNotArranged) {
    auto& row = Add<LinearLayout>("Row", {0, 0}, {600, 100});
    row.spacing = 10;
    row.padding = Padding::Sides(20, 0);
    auto& backdrop = AddRect(row.object(), "Backdrop").Stretch();
    auto& icon = AddRect(row.object(), "Icon", {80, 80});
    AddRect(row.object(), "Hidden").object().SetActive(false);
    auto& text = AddRect(row.object(), "Text", {1, 40});
    text.object().Add<LayoutElement>().flex = 1;
    Step();
    EXPECT_TRUE(Covers(backdrop, {-300, -50}, {300, 50}));
    EXPECT_TRUE(Covers(icon, {-280, -40}, {-200, 40}));
    // Between the paddings there are 560 units. The icon takes 80 and one gap 10, so the text gets
    // 470, from -190 to 280. The hidden rectangle takes neither room nor a gap.
    EXPECT_TRUE(Covers(text, {-190, -20}, {280, 20}));
}

TEST_F(Layout, NestedContentSettlesInOneFrame) {
    auto& column = Add<LinearLayout>("Column", {0, 0}, {330, 0});
    column.axis = Axis::Vertical;
    column.stretch = column.fitHeight = true;
    auto& label = Add<Label>("Text", {0, 0}, {2000, 0}, &column.object());
    label.SetText("a text that takes two lines");
    label.wrap = label.fitHeight = true;
    auto& grid = Add<GridLayout>("Grid", {0, 0}, {0, 0}, &column.object());
    grid.spacing = {15, 4};
    grid.fitHeight = grid.alignLastRow = true;
    for (int i = 0; i < 4; ++i) AddRect(grid.object(), "Cell");
    Step();
    // The heights depend on the width: the label wraps at 330 into two lines, 96 high, and the
    // grid fits three cells of 100 with two gaps of 15. Its two rows need 204, so the column is
    // 300 high, and the lone fourth cell is centred.
    EXPECT_TRUE(Covers(label.rectTransform(), {-165, 54}, {165, 150}));
    EXPECT_TRUE(Covers(grid.object().child(2).Require<RectTransform>(), {65, -46}, {165, 54}));
    EXPECT_TRUE(Covers(grid.object().child(3).Require<RectTransform>(), {-50, -150}, {50, -50}));
}

TEST_F(Layout, InnerCanvasIsDrawnLastAndStillFadesWithItsGroup) {
    auto& group = Add<CanvasGroup>("Group", {0, 0}, {100, 100});
    group.alpha = 0.2f;
    Add<Image>("Lifted", {0, 0}, {100, 100}, &group.object()).object().Add<Canvas>().order = 5;
    Add<Image>("Shade", {0, 0}, {500, 500});
    const auto vertices = Drawn();
    ASSERT_EQ(vertices.size(), 8);
    EXPECT_EQ(vertices.front().color[3], 255);
    // The lifted image is drawn last although it was added first, and its opacity is 0.2 * 255 =
    // 51.
    EXPECT_EQ(vertices.back().color[3], 51);
}

TEST_F(Layout, CoveringSheetHidesWhatOtherCamerasAndSheetsDrawBehindIt) {
    Object& field = World::Current().scene().AddChild("Field");
    field.Add<Camera>().layers = MaskOf(0);
    field.AddChild("Ground").Add<SpriteRenderer>().sprite = &Sprites::White();
    Add<Image>("Backdrop", {0, 0}, {500, 500});
    auto& curtain = Add<Image>("Curtain", {0, 0}, {100, 100}).object().Add<Canvas>();
    curtain.order = 5;
    Add<Image>("Notice", {0, 0}, {50, 50}).object().Add<Canvas>().order = 6;
    // Four images: ground, backdrop, curtain and notice.
    ASSERT_EQ(Drawn().size(), 16);

    curtain.covers = true;
    const auto vertices = Drawn();
    ASSERT_EQ(vertices.size(), 8) << "the curtain and what is above it";
    EXPECT_EQ(vertices.front().position, ToScreen({-50, -50}));
    EXPECT_TRUE(curtain.hasCovered);
    curtain.SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 16) << "a curtain that is not shown hides nothing";
}

TEST_F(Layout, FilledImageCoversItsShare) {
    auto& image = Add<Image>("Dial", {0, 0}, {100, 100});
    // The last column is the middle of the filled part. Three quarters counter-clockwise from the
    // top leave out the top right one, whose middle is at 25, so the rest balances at -25 * 0.25 /
    // 0.75 = -8.33.
    const std::tuple<Image::Fill, float, Vec2> cases[] = {
        {Image::Fill::FromLeft, 0.25f, {-37.5f, 0}},
        {Image::Fill::FromTop, 0.5f, {0, 25}},
        {Image::Fill::Clockwise, 0.25f, {25, 25}},
        {Image::Fill::CounterClockwise, 0.75f, {-8.33f, -8.33f}}};
    for (const auto& [fill, amount, centroid] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        const auto vertices = Drawn();
        float area = 0;
        Vec2 moment{0, 0};
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
            // Each quad is summed as two triangles, 0-1-2 and 0-2-3. A triangle's middle is (a + b
            // + c) / 3 and its area half the cross product, hence the division by 6; dividing the
            // sum by the whole area gives the common middle, however many quads the fill uses.
            for (const std::size_t i : {quad + 1, quad + 2}) {
                const Vec2 a = vertices[quad].position, b = vertices[i].position,
                           c = vertices[i + 1].position;
                area += Cross(b - a, c - a) / 2;
                moment += (a + b + c) * Cross(b - a, c - a) / 6.0f;
            }
        }
        EXPECT_NEAR(area, amount * 100 * 100, 1);
        EXPECT_LT(Distance(moment / area, ToScreen(centroid)), 0.1f);
    }
}

}  // namespace
}  // namespace hk
