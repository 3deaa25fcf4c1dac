#include "ground_region.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hk::ground {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Region::Tones, light, base, dark, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Region, grain, sunlight, shadow, soil, highland, cliff, road, paving,
                                   bridge, liquid, surface, thicket, thicketDensity, shrubs, decals, flotsam)

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be opened", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

Region ReadRegion(const std::filesystem::path& assetsDir, const std::string& name) {
    const std::filesystem::path file = assetsDir / "maps/regions.json";
    try {
        return nlohmann::json::parse(ReadText(file)).at(name).get<Region>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: region \"{}\": {}", file.string(), name, error.what()));
    }
}

PropSheets::PropSheets(const std::filesystem::path& assetsDir, const std::string& region) {
    Read(assetsDir / "art/props/common.svg");
    Read(assetsDir / "art/props" / (region + ".svg"));
}

void PropSheets::Read(const std::filesystem::path& sheet) {
    static const std::regex kProp(
        R"re(<g id="(\w+)" transform="translate\(([-.\d]+) ([-.\d]+)\)" data-radius="([.\d]+)")re");
    const std::string text = ReadText(sheet);
    const size_t begin = text.find('>', text.find("<svg")) + 1;
    definitions_ += text.substr(begin, text.rfind("</svg>") - begin);
    for (std::sregex_iterator match(text.begin(), text.end(), kProp), end; match != end; ++match) {
        const auto number = [&](size_t group) { return std::stof(match->str(group)); };
        entries_[match->str(1)] = {{number(2), number(3)}, number(4) / 100};
    }
}

const PropSheets::Entry& PropSheets::Find(const std::string& name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) throw std::runtime_error(fmt::format("unknown prop \"{}\"", name));
    return entry->second;
}

float PropSheets::Radius(const std::string& name) const {
    return Find(name).radius;
}

std::string PropSheets::Use(const std::string& name, Point position, float scale, float degrees) const {
    const Point pivot = Find(name).pivot;
    return fmt::format(
        R"svg(<use href="#{}" transform="translate({})rotate({:.1f})scale({:.2f})translate({} {})"/>)svg",
        name, SvgPoint(position), degrees, scale, -pivot.x, -pivot.y);
}

}  // namespace hk::ground
