#pragma once

#include "engine/scene/template.h"

namespace hk {

class Image;
class ItemDatabase;

/// An item's picture that flies to where the player's items are kept. Pooled.
class HintItem final : public Component {
public:
    Ref<Image> ren;

    void Setup(const ItemDatabase& item);
    void Hint(Object& target);
};

/// A ring that closes in on the button which opens a board again. Pooled.
class HintBoard final : public Component {
public:
    void Hint(const Object& posHint);

private:
    void Awake() override;
};

const Template& HintItemTemplate();
const Template& HintBoardTemplate();

}  // namespace hk
