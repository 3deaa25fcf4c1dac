#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// An asset that is missing or malformed. The message names the file and, where there is one, the key.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's baked data. A name is a path as it stands under `assets/`, like "catalogue/towers.json".
namespace Assets {

/// Found from the program's own place: `../data` in a build, `../share/heartkeep` when installed.
const std::filesystem::path& root();
std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);
/// The sorted names of all assets in or below `folder` that end in `extension` (".tsv").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace hk
