#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hk {

/// A copy of the player's progress, by saved key. What belongs to the device is not part of it: the volumes,
/// the language and a battle under way.
struct BackupStruct {
    std::map<std::string, int> keysInt;
    /// Empty so far: the only saved floats are the volumes.
    std::map<std::string, float> keysFloat;
    /// Without the texts that were never saved.
    std::map<std::string, std::string> keysString;

    /// Copies the store. A number that was never saved is copied as the value that the game reads for it.
    void LoadData();
    /// Replaces the whole store, all within this frame and so in one transaction; the language goes back to
    /// the device's. A key whose entry in the store another key of the record has taken is left out, with a
    /// warning. It posts no event: reload the scene afterwards.
    void ForceData() const;

    std::string ToJson() const;
    static std::optional<BackupStruct> FromJson(std::string_view json);

private:
    void LoadKeyInt();
    void LoadKeyString();
};

}  // namespace hk
