/*
 * Swaps the shown copy: the old one is hidden and destroyed, then the new one takes the host's
 * layer and a neutral placement.
 */
#include "game/foundation/widgets/object_preview_renderer.h"

namespace hk {

void ObjectPreviewRenderer::SetSource(const Template* source) {
    source_ = source;
    // Clears the reference first, so a null source leaves no instance.
    if (Object* old = std::exchange(instance_, nullptr)) {
        old->SetActive(false);
        old->Destroy();
    }
    if (!source) return;

    instance_ = source->Instantiate(&object());
    instance_->SetLayer(object().layer());
    instance_->transform().SetLocalPosition({0, 0});
    instance_->transform().SetLocalRotation(0);
    instance_->transform().SetLocalScale(1);
}

}  // namespace hk
