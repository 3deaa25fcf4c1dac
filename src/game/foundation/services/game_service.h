#pragma once

#include "engine/scene/signal.h"

namespace hk::GameService {

/// Signs in behind the busy overlay. After a failure the player may try again; `onFail` runs when they give
/// up.
void SignInService(Action onSuccess, Action onFail = {});

}  // namespace hk::GameService
