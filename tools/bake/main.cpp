// Turns assets/ into the data folder that the game reads: art into atlases, maps into grounds, and the
// rest as it is. Baked results are kept by the hash of what went in, so only what changed is done again.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <libxml/parser.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "atlas.h"
#include "ground.h"

namespace hk::bake {
namespace {

namespace fs = std::filesystem;

/// Change this with the way of baking, to leave older results unused.
constexpr std::string_view kRecipe = "4";

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

/// Relative to `folder`, sorted.
std::set<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

std::vector<Atlas> FindAtlases(const fs::path& assets) {
    std::map<std::string, Atlas> atlases;
    for (const fs::path& file : FilesIn(assets / "art")) {
        const std::string group = *file.begin();
        if (file.extension() != ".svg" || group == "props") continue;
        const std::string name = fs::path(file).replace_extension();
        const auto kind = group == "pictures" ? Atlas::Kind::pictures
                          : group == "units"  ? Atlas::Kind::units
                                              : Atlas::Kind::packed;
        Atlas& atlas =
            atlases.try_emplace(kind == Atlas::Kind::pictures ? name : group, Atlas{group, kind, {}})
                .first->second;
        atlas.sheets.push_back({name, ReadFile(assets / "art" / file), assets / "art" / file});
    }
    std::vector<Atlas> found;
    for (auto& [name, atlas] : atlases) found.push_back(std::move(atlas));
    for (const fs::path& map : FilesIn(assets / "maps")) {
        if (map.extension() != ".tmj") continue;
        found.push_back({"grounds",
                         Atlas::Kind::pictures,
                         {{"grounds" / map.stem(), GroundSvg(assets / "maps" / map, assets)}}});
    }
    return found;
}

/// The folder of the atlas's baked files, made now unless the cache has it.
fs::path Baked(const Atlas& atlas, const fs::path& cache) {
    std::string input(kRecipe);
    for (const Sheet& sheet : atlas.sheets) input += sheet.name + sheet.svg;
    fs::path folder = cache / fmt::format("{}-{:016x}", atlas.name, std::hash<std::string>{}(input));
    if (fs::exists(folder)) return folder;
    // It appears whole or not at all, also when two builds share the cache.
    const fs::path draft = fmt::format("{}.{}", folder.string(), getpid());
    fs::create_directories(draft);
    BakeAtlas(atlas, draft);
    std::error_code beatenToIt;
    fs::rename(draft, folder, beatenToIt);
    fs::remove_all(draft);
    return folder;
}

std::vector<fs::path> BakeAll(const std::vector<Atlas>& atlases, const fs::path& cache) {
    std::vector<fs::path> folders(atlases.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < atlases.size(); job = next++)
                folders[job] = Baked(atlases[job], cache);
        }));
    }
    for (auto& worker : workers) worker.get();
    return folders;
}

/// Makes `folder` hold exactly `files` (name, source), copying only what differs.
void Mirror(const std::map<fs::path, fs::path>& files, const fs::path& folder) {
    for (const fs::path& old : FilesIn(folder)) {
        if (!files.contains(old)) fs::remove(folder / old);
    }
    for (const auto& [name, source] : files) {
        const fs::path copy = folder / name;
        if (fs::exists(copy) && fs::last_write_time(copy) == fs::last_write_time(source)) continue;
        fs::create_directories(copy.parent_path());
        fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
        fs::last_write_time(copy, fs::last_write_time(source));
    }
}

void Bake(const fs::path& assets, const fs::path& fonts, const fs::path& data, const fs::path& cache) {
    static const std::set<fs::path> kReadByTheGame{".json", ".tmj", ".tsv", ".ogg"};
    std::map<fs::path, fs::path> files;
    for (const fs::path& file : FilesIn(assets)) {
        if (kReadByTheGame.contains(file.extension())) files[file] = assets / file;
    }
    for (const char* font : {"Lato-Bold.ttf", "Lato-Black.ttf"})
        files[fs::path("fonts") / font] = fonts / font;

    auto manifest = nlohmann::json::array();
    for (const fs::path& folder : BakeAll(FindAtlases(assets), cache)) {
        for (const auto& page : nlohmann::json::parse(ReadFile(folder / kPageList))) {
            const std::string file = page["file"];
            files[file] = folder / file;
            manifest.push_back(page);
        }
    }
    Mirror(files, data);
    fs::create_directories(data);
    std::ofstream(data / "sprites.json") << manifest;
}

}  // namespace
}  // namespace hk::bake

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: heartkeep-bake ASSETS FONTS DATA CACHE\n");
        return 2;
    }
    try {
        xmlInitParser();
        const char* sharedCache = std::getenv("HEARTKEEP_BAKE_CACHE");
        hk::bake::Bake(argv[1], argv[2], argv[3], sharedCache ? sharedCache : argv[4]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "heartkeep-bake: {}\n", error.what());
        return 1;
    }
}
