#pragma once

#include "engine/ui/label.h"
#include "game/foundation/boards/popups.h"

namespace hk {

/// A few words that float up over the field and fade: "Not enough gold".
class NoticePopup final : public Component, public IPopup {
public:
    Ref<Label> noticeText;

    /// `position` is in the interface camera's world.
    void Setup(const std::string& text, Vec2 position);
};

void BuildNoticePopup(Object& root);

}  // namespace hk
