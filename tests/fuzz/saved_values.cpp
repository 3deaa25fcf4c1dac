// The save file is the player's to edit: whatever it holds under a key, the game reads a default or a value
// within bounds, scrambled or not.

#include "game/foundation/state/saved_values.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "game/foundation/state/save_prefs.h"
#include "platform/services.h"

namespace {

using hk::fuzz::Check;

void ReadAll(std::string_view key) {
    using namespace hk;
    SavePrefs::GetInt(key);
    SavePrefs::GetFloat(key);
    SavePrefs::GetString(key);
    const int count = SavedValues::GetCount(key);
    Check(count >= 0 && count <= 1'000'000'000);
    SavedValues::GetFlag(key);
    SavedValues::GetDate(key);
    SavedValues::GetList(key);
}

}  // namespace

// Each entry is three lines: the key, the kind of value (its first byte chooses), and the value.
HEARTKEEP_FUZZ_TARGET(saved_values) {
    using namespace hk;
    platform::Preferences& store = fuzz::Game().preferences();
    std::vector<std::string> keys;
    for (fuzz::Lines lines(input); !lines.empty();) {
        const std::string key(lines.Next());
        const int kind = lines.NextChoice(4);
        const std::string value(lines.Next());
        switch (kind) {
            case 0: store.Set(key, std::atoi(value.c_str())); break;
            case 1: store.Set(key, std::strtof(value.c_str(), nullptr)); break;
            case 2: store.Set(key, value); break;
            default: store.Set(EncodingData::Encode(key), value); break;
        }
        keys.push_back(key);
        if (const auto number = EncodingData::Decode(value); number && !std::isnan(*number)) {
            const auto again = EncodingData::Decode(EncodingData::Encode(*number));
            Check(again && std::bit_cast<std::uint32_t>(*again) == std::bit_cast<std::uint32_t>(*number));
        }
    }
    for (const std::string& key : keys) ReadAll(key);

    fuzz::ReadWholeSave();
}
