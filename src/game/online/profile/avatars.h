#pragma once

#include "game/foundation/boards/popups.h"
#include "game/foundation/kit/kit.h"

namespace hk {

/// One avatar to choose from: the one whose number is its place among its siblings.
class AvatarItem final : public Component {
public:
    Ref<Image> image;
    Ref<Object> selectedObj;

    void Select();

private:
    void Start() override;
    void ShowSelected();
};

class PopupChangePlayerAvatar final : public Component, public IPopup {};

/// A round portrait in a golden ring.
struct Medallion {
    kit::Widget<Image> root;
    kit::Widget<Image> picture;
};
Medallion AddMedallion(Object& parent, float size);

void BuildPopupChangePlayerAvatar(Object& root);

}  // namespace hk
