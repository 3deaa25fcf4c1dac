/*
 * Compares the screen's safe area and size with the last ones seen each frame, and turns a change
 * into anchors given as fractions of the screen.
 */
#include "game/foundation/widgets/safe_area.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace hk {

void SafeArea::Awake() {
    if (Get<RectTransform>()) return Refresh();
    Log::Error("{}: a safe area needs a rectangle", object().Path());
    SetEnabled(false);
    object().Destroy();
}

void SafeArea::Refresh() {
    if (Screen::safeArea() == lastSafeArea_ && Screen::size() == lastScreenSize_) return;
    lastSafeArea_ = Screen::safeArea();
    lastScreenSize_ = Screen::size();
    Apply(lastSafeArea_);
}

void SafeArea::Apply(Rect area) {
    const Vec2 screen = Screen::size();
    // An axis that does not conform is stretched to the full screen.
    if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
    if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};
    // Guards the division against an empty screen; otherwise the anchors stay as they were. On a
    // 1000 by 2000 screen, an area from y 100 to 1900 gives 0.05 and 0.95.
    if (screen.x > 0 && screen.y > 0 && area.min.x >= 0 && area.min.y >= 0) {
        Require<RectTransform>().SetAnchors(area.min / screen, area.max / screen);
    }
    if (Logging) {
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  object().name(), area.min.x, area.min.y, area.size().x, area.size().y, screen.x, screen.y);
    }
}

}  // namespace hk
