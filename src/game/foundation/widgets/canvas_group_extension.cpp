/*
 * Both components work through their object's CanvasGroup, added if missing: one sets its tint,
 * the other whether it inherits one.
 */
#include "game/foundation/widgets/canvas_group_extension.h"

#include "engine/ui/canvas.h"

namespace hk {

void CanvasGroupExtension::SetColor(Color color) {
    c = color;
    object().GetOrAdd<CanvasGroup>().tint = color;
}

void CanvasGroupExtensionElement::OnEnable() {
    object().GetOrAdd<CanvasGroup>().inheritsTint = !ignoreGroup;
}

}  // namespace hk
