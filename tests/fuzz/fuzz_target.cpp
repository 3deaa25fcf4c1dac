/*
 * Turns a logged error or a failed check into an abort, so that a fuzzer or a test run sees it as
 * a crash. The services and the table of targets outlast an input, while each call to Game empties
 * the store, so a target calls it before it fills the store.
 */
#include "fuzz/fuzz_target.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "game/foundation/rewards/pending_gifts.h"
#include "game/foundation/state/game_datas.h"
#include "game/online/backup/backup_struct.h"
#include "platform/services.h"
#include "platform/temp_folder.h"

namespace hk::fuzz {
namespace {

cloud::Instant FixedNow() {
    return cloud::Instant(std::chrono::days(20'157));
}

cloud::Backend ScratchBackend(const TempFolder& folder) {
    return cloud::SqliteBackend(folder.path() / "cloud.db");
}

}  // namespace

void Run(Entry entry, std::string_view input) {
    // Warnings about the input are expected by the thousand, and would only slow the search down.
    static const bool quiet = (Log::SetLevel(Log::Level::error), true);
    (void)quiet;
    // The count runs on through the whole process, so only a change during this input counts
    // against it.
    const int errorsBefore = Log::errorCount();
    entry(input);
    if (Log::errorCount() != errorsBefore) {
        std::fputs("The game logged an error over this input\n", stderr);
        std::abort();
    }
}

platform::Services& Game() {
    struct Running {
        TempFolder folder;
        platform::Services services{{.dataDir = folder.path(),
                                     .scriptedNow = DateTime::FromCalendar(2025, 3, 10, 12),
                                     .headless = true}};
    };
    // Writing the emptied store to disk now and then keeps its list of changes from growing without end.
    constexpr int kInputsPerCommit = 1000;
    // The folder is declared before the services, which take its path, and so is also destroyed
    // after them.
    static Running running;
    static int inputs = 0;
    platform::Preferences& store = running.services.preferences();
    store.DeleteAll();
    if (++inputs % kInputsPerCommit == 0) store.Commit();
    return running.services;
}

void ReadWholeSave() {
    BackupStruct backup;
    backup.LoadData();
    Check(GameDatas::StageCurrent() >= 1);
    GameDatas::heroesSelected();
    GameDatas::towersSelected();
    GameDatas::itemsSelected();
    GameDatas::PlayerName();
    PendingGifts::Kept();
}

void Check(bool holds, const char* promise) {
    if (holds) return;
    if (promise) std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

std::map<std::string, Entry>& Targets() {
    // Made at first use, since registrations in other files may run before this file's own statics
    // are set up.
    static std::map<std::string, Entry> targets;
    return targets;
}

std::string_view Lines::Next() {
    const auto end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    // Without a newline all is taken: npos + 1 would wrap to 0, and a loop until empty would never
    // end.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return line;
}

int Lines::NextChoice(int count) {
    const std::string_view line = Next();
    // The cast keeps the choice from going negative where char is signed; with a count of 4, '6'
    // (54) gives 2. The count must not be 0.
    return line.empty() ? 0 : static_cast<unsigned char>(line.front()) % count;
}

// The cleaner opens the same file without the wrap, so what Empty deletes never passes through it.
ScratchCloud::ScratchCloud(const std::function<cloud::Backend(cloud::Backend)>& wrap)
    : storage_(wrap ? wrap(ScratchBackend(folder_)) : ScratchBackend(folder_)),
      cleaner_(ScratchBackend(folder_).Connect()),
      database_(storage_, {.clock = &FixedNow, .testMode = true}) {}

void ScratchCloud::Empty() {
    cleaner_->Run("DELETE FROM records");
    cleaner_->Run("DELETE FROM scores");
}

}  // namespace hk::fuzz
