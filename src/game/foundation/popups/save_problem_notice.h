#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Tells the player when their save was found damaged or cannot be written, as soon as no other notice shows.
class SaveProblemNotice final : public Component {
private:
    void Update() override;
};

}  // namespace hk
