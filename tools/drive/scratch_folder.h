#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace hk::drive {

/// A new, empty temporary folder that is removed with all it holds when this goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "heartkeep-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace hk::drive
