// Turns assets/ into the data folder that the game reads: art into sprites, maps into grounds, and the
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

#include "engine/render/sprite.h"
#include "ground.h"
#include "sheet.h"

namespace hk::bake {
namespace {

namespace fs = std::filesystem;

/// Change this with the way of baking, to leave older results unused.
constexpr std::string_view kRecipe = "5";
constexpr const char* kManifest = "sprites.json";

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

std::vector<Sheet> FindSheets(const fs::path& assets) {
    std::vector<Sheet> sheets;
    for (const fs::path& map : FilesIn(assets / "maps")) {
        if (map.extension() == ".tmj")
            sheets.push_back({"grounds" / map.stem(), GroundSvg(assets / "maps" / map, assets)});
    }
    for (const fs::path& file : FilesIn(assets / "art")) {
        if (file.extension() != ".svg" || *file.begin() == "props") continue;
        sheets.push_back(
            {fs::path(file).replace_extension(), ReadFile(assets / "art" / file), assets / "art" / file});
    }
    return sheets;
}

/// All that the sheet's sprites depend on: itself, and the neighbours that it borrows shapes from.
std::size_t Fingerprint(const Sheet& sheet) {
    std::string input = std::string(kRecipe) + sheet.name + sheet.svg;
    for (std::size_t end = 0; (end = sheet.svg.find(".svg#", end + 1)) != std::string::npos;) {
        const std::size_t begin = sheet.svg.rfind('"', end) + 1;
        input +=
            ReadFile(fs::path(sheet.file).parent_path() / (sheet.svg.substr(begin, end - begin) + ".svg"));
    }
    return std::hash<std::string>{}(input);
}

/// Writes a picture for each sprite, numbered as its row of the manifest is.
void BakeSheet(const Sheet& sheet, const fs::path& folder) {
    auto rows = nlohmann::json::array();
    for (const Cut& cut : CutSheet(sheet)) {
        cut.picture.SavePng(folder / std::to_string(rows.size()));
        nlohmann::json row{cut.name, cut.picture.width, cut.picture.height};
        for (const double number : cut.bounds) row.push_back(number);
        for (const double number : cut.slice) row.push_back(number);
        rows.push_back(row);
    }
    std::ofstream(folder / kManifest) << rows;
}

/// The folder of the sheet's baked files, made now unless the cache has it.
fs::path Baked(const Sheet& sheet, const fs::path& cache) {
    fs::path folder = cache / fmt::format("{:016x}", Fingerprint(sheet));
    if (fs::exists(folder)) return folder;
    // It appears whole or not at all, also when two builds share the cache.
    const fs::path draft = fmt::format("{}.{}", folder.string(), getpid());
    fs::create_directories(draft);
    BakeSheet(sheet, draft);
    std::error_code beatenToIt;
    fs::rename(draft, folder, beatenToIt);
    fs::remove_all(draft);
    return folder;
}

std::vector<fs::path> BakeAll(const std::vector<Sheet>& sheets, const fs::path& cache) {
    std::vector<fs::path> folders(sheets.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < sheets.size(); job = next++)
                folders[job] = Baked(sheets[job], cache);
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
    for (const fs::path& folder : BakeAll(FindSheets(assets), cache)) {
        int number = 0;
        for (const auto& row : nlohmann::json::parse(ReadFile(folder / kManifest))) {
            files[Sprites::AssetOf(row[0])] = folder / std::to_string(number++);
            manifest.push_back(row);
        }
    }
    Mirror(files, data);
    fs::create_directories(data);
    std::ofstream(data / kManifest) << manifest;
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
