#pragma once

#include <functional>

#include "platform/date_time.h"

namespace hk {

/// Hands the result of a tournament battle in, and always calls back: in the worst case after the cloud's
/// timeout, and perhaps in another scene.
void SubmitTournamentResult(int wave, TimeSpan playTime, std::function<void(bool success)> callback);

}  // namespace hk
