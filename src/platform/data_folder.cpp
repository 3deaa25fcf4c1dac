/*
 * Finds and locks the player's data folder, and reads, replaces and renames files. A folder that
 * cannot be used throws, while reading and writing report failure through their results. The lock
 * belongs to an open descriptor, so it goes when the process ends, even after a crash.
 */
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace hk::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

int OpenLockFile(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Close-on-exec keeps a program started by the game from inheriting the lock and holding it
    // afterwards.
    const int descriptor =
        error ? -1 : open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor >= 0) return descriptor;
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}", folder.string(),
                                         error ? error.message() : std::strerror(errno)));
}

bool WriteAndFlush(const fs::path& file, std::string_view contents) {
    // With O_EXCL the file must be new, so the owner-only mode surely applies; an existing file
    // would keep its own.
    const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly));
    // A short write counts as failure. The flush comes before the caller's rename, so that the
    // final name does not point at contents still missing from the disk.
    return out && write(out.get(), contents.data(), contents.size()) == std::ssize(contents) &&
           fsync(out.get()) == 0;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "heartkeep";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/heartkeep";
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

DataFolder::DataFolder(fs::path path) : path_(std::move(path)), lock_(OpenLockFile(path_)) {
    // Fails at once instead of waiting for the other holder.
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(
            fmt::format("Heartkeep is already running with the data folder {}. Close it first, or name "
                        "another folder with --data-dir.",
                        path_.string()));
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

bool WritePrivateFile(const fs::path& file, std::string_view contents) {
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    // A draft left by an interrupted run would make the exclusive open fail.
    fs::remove(draft, error);
    if (!WriteAndFlush(draft, contents)) {
        fs::remove(draft, error);
        return false;
    }
    // Draft and target share a folder, so the rename swaps them in one step.
    fs::rename(draft, file, error);
    return !error;
}

fs::path SetAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        // If "save.damaged-1" exists, "save" becomes "save.damaged-2".
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        return aside;
    }
}

}  // namespace hk::platform
