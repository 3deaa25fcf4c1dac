#pragma once

#include <string>
#include <string_view>

#include "game/foundation/text/format.h"

namespace hk {

/// The player's language's text for a key, with its placeholders filled: `Text("wave_of", wave, maxWave)`.
std::string Text(std::string_view key);

template <class First, class... Rest>
std::string Text(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Text(key), first, rest...);
}

}  // namespace hk
