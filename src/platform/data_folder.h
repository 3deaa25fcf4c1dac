#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

namespace hk::platform {

/// The folder that holds everything the game keeps about one player. It is locked for as long as this object
/// lives, since two games writing one save would undo each other's progress.
class DataFolder {
public:
    /// $XDG_DATA_HOME/heartkeep, or ~/.local/share/heartkeep.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws when it cannot be used, or another instance is using it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
};

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file whole or not at all, readable by its owner alone. False when it could not be written.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view contents);

/// Renames an unreadable file to the first free "<name>.damaged-N", where it can still be rescued by hand.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace hk::platform
