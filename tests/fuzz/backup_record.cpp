// A backup comes back from the cloud, where anybody may have written it: it is restored whole or not at
// all, and the game then reads its own defaults wherever the record holds nonsense.

#include <set>

#include "fuzz/fuzz_target.h"
#include "game/foundation/state/json_parse.h"
#include "game/foundation/state/save_prefs.h"
#include "game/online/backup/backup_struct.h"
#include "platform/services.h"

HEARTKEEP_FUZZ_TARGET(backup_record) {
    using namespace hk;
    fuzz::Game();
    // When the player last backed up, which the backup board shows.
    JsonParse::FromJson<DateTime>(input);

    const auto record = BackupStruct::FromJson(input);
    if (!record || record->keysInt.empty()) return;
    record->ForceData();
    // Numbers are kept as floats, which hold every whole number up to 2^24.
    constexpr int kExact = 1 << 24;
    // Gifts that a reward popup owed when the backup was taken are granted, and add to their counts.
    const bool owesGifts = record->keysString.contains("PendingGifts");
    // Keys are scrambled as ASCII, each other character as a '?', so two such keys may be one in the store:
    // the first of them keeps it. No float or text of the record overwrites a number, whatever its key.
    std::set<std::string> entries;
    for (const auto& [key, value] : record->keysInt) {
        const bool first = entries.insert(SavePrefs::EntryOfNumber(key)).second;
        if (first && value >= -kExact && value <= kExact && !owesGifts)
            fuzz::Check(SavePrefs::GetInt(key) == value);
    }
    fuzz::ReadWholeSave();

    // What was restored goes up again with the next backup, and must read back as it was sent. The game sends
    // only what it gathers from its own save; the record's floats, which may round past an int, stay at home.
    BackupStruct next;
    next.LoadData();
    const auto again = BackupStruct::FromJson(next.ToJson());
    fuzz::Check(again && again->keysInt == next.keysInt && again->keysString == next.keysString);
}
