/*
 * Turns asset names into paths under one data folder, and reads or lists what lies there. The
 * folder is looked up on first use and kept for the rest of the run.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hk::Assets {

namespace fs = std::filesystem;

const fs::path& root() {
    static const fs::path found = [] {
        // The link leads to the running program. Dropping the file and then its folder turns
        // /usr/bin/game into /usr.
        const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        const fs::path installed = prefix / "share/heartkeep";
        return fs::exists(installed) ? installed : prefix / "data";
    }();
    return found;
}

fs::path PathOf(std::string_view name) {
    return root() / name;
}

bool Exists(std::string_view name) {
    return fs::exists(PathOf(name));
}

std::string ReadText(std::string_view name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw AssetError(PathOf(name).string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) {
        // Relative to the root and not to `folder`, so that each name can go straight back into
        // ReadText.
        if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(root()));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace hk::Assets
