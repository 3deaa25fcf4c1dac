/*
 * Creates and disturbs the databases that the cloud tests run on, and holds their small tools for
 * shell commands, waiting and sample data. A database is known by its location string alone: a
 * path in a temporary folder for SQLite, or what the helper script prints for PostgreSQL.
 * HoldWrites and Dump each open a connection of their own from that string. The script is run
 * through CallHelper and Shell, which throw on failure.
 */
#include "cloud/fixtures.h"

#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <sys/stat.h>

#include "cloud/database.h"
#include "cloud/server/operator.h"

namespace hk::cloud {
namespace {

// The words after the bash command become its $0 and $1, so script and folder arrive as arguments.
// The function name is pasted in bare and must be a plain name.
std::string CallHelper(std::string_view function, const std::filesystem::path& folder) {
    return Shell(fmt::format(R"(bash -c 'source "$0" && {} "$1"' '{}' '{}')", function,
                             BesideTests("cloud-tests.sh"), folder.string()));
}

}  // namespace

void PrintTo(Store store, std::ostream* out) {
    *out << (store == Store::Sqlite ? "Sqlite" : "Postgres");
}

void PrintTo(Status status, std::ostream* out) {
    *out << static_cast<int>(status);
}

ScratchDatabase::ScratchDatabase(Store store) : location_(folder_.path() / "cloud.sqlite") {
    if (store == Store::Postgres) StartPostgres();
}

ScratchDatabase::~ScratchDatabase() {
    // Runs for an SQLite store as well, so the helper must succeed on a folder where no PostgreSQL
    // was started.
    StopPostgres();
}

void ScratchDatabase::StartPostgres() {
    location_ = CallHelper("start_postgres", folder_.path());
    // Drops the newline that ends the helper's output.
    location_.pop_back();
}

void ScratchDatabase::StopPostgres() {
    CallHelper("stop_postgres", folder_.path());
}

std::unique_ptr<Connection> HoldWrites(const ScratchDatabase& database) {
    // The connection outlives the temporary backend that made it, and the caller must keep it for
    // as long as writes are to wait.
    auto holder = BackendAt(database.location()).Connect();
    holder->BeginAlone();
    return holder;
}

const std::vector<TakenAway>& WaysToTakeTheFileAway() {
    namespace fs = std::filesystem;
    static const std::vector<TakenAway> ways = {
        {.name = "removed alone",
         .take = [](const fs::path& file) { fs::remove(file); },
         .leavesNothing = true},
        {.name = "removed with its -wal and -shm",
         .take =
             [](const fs::path& file) {
                 for (const char* suffix : kSqliteSuffixes) fs::remove(file.string() + suffix);
             },
         .leavesNothing = true},
        {.name = "replaced by another database",
         .take =
             [](const fs::path& file) {
                 const fs::path other = file.parent_path() / "other.sqlite";
                 {
                     // This scope ends before the rename, so the new database is closed by the
                     // time it moves.
                     Storage storage(SqliteBackend(other));
                     Database(storage, {}).Handle(Player("bob"), {Operation::Write, "Backup/bob", "5"});
                 }
                 fs::rename(other, file);
             },
         .bringsAnother = true},
        {.name = "replaced by a copy of itself",
         .take =
             [](const fs::path& file) {
                 const fs::path copy = file.parent_path() / "copy.sqlite";
                 // VACUUM INTO also copies what is still in the -wal file, which copying the main
                 // file alone would miss.
                 BackendAt(file).Connect()->Run("VACUUM INTO $1", {copy.string()});
                 fs::rename(copy, file);
             },
         .keepsWhatWasWritten = true},
    };
    return ways;
}

std::string Dump(const ScratchDatabase& database) {
    const auto connection = BackendAt(database.location()).Connect();
    std::string text;
    for (const char* query :
         {"SELECT * FROM records ORDER BY 1, 2", "SELECT * FROM scores ORDER BY 1, 2, 5"}) {
        for (const auto& row : connection->Run(query)) text += fmt::format("{}\n", fmt::join(row, " "));
    }
    return text;
}

std::string BesideTests(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string Shell(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("could not run: " + command);
    std::string output;
    // An int, so that a byte of 0xFF is not mistaken for EOF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

Credentials Player(const std::string& id) {
    return {id, "a-secret-that-is-long-enough-and-belongs-to-" + id};
}

std::string ResultJson(int wave, const std::string& time) {
    return fmt::format(
        R"({{"playerName":"Keeper","heroesRankUsed":[{{"Item1":0,"Item2":7}}],"wave":{},"time":"{}"}})", wave,
        time);
}

Answer Await(const platform::CloudTask& task) {
    while (!task.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return task.answer();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience,
               std::chrono::milliseconds step) {
    // Asks before it looks at the clock, so even zero patience gets one try. With 25 ms of
    // patience and steps of 10, it asks at about 0, 10, 20 and 30 ms, then gives up.
    for (const auto until = std::chrono::steady_clock::now() + patience;; std::this_thread::sleep_for(step)) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
}

std::string ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return "";
    // The mask strips the file type: 0100600 becomes "600".
    return fmt::format("{:o}", status.st_mode & 0777);
}

}  // namespace hk::cloud
