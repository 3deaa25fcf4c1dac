#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ground_field.h"

namespace hk::ground {

/// The colours and the choice of props that give a region its look: one entry of assets/maps/regions.json.
struct Region {
    /// Three tones and an outline of one material.
    struct Tones {
        std::string light, base, dark, line;
    };
    using Props = std::vector<std::string>;

    /// The texture of the soil: "patches", "drifts" or "plates".
    std::string grain;
    std::string sunlight;
    std::string shadow;
    Tones soil, highland, cliff, road, paving, bridge;
    /// What fills the region's rivers and lakes, and how it is textured: "ripples", "floes" or "crust".
    Tones liquid;
    std::string surface;

    /// Tall things that fill whatever cannot be walked on.
    Props thicket;
    /// How many places are tried for them on a map.
    int thicketDensity = 0;
    /// Low things that line the walkable ground.
    Props shrubs;
    /// Flat things that units may walk over.
    Props decals;
    /// What floats on the liquid.
    Props flotsam;
};

Region ReadRegion(const std::filesystem::path& assetsDir, const std::string& name);

/// The props that a region's maps can show: those of the common sheet and of the region's own. A prop is a
/// sheet's `<g id="…" transform="translate(x y)" data-radius="…">`, its radius being the ground it takes up.
class PropSheets {
public:
    PropSheets(const std::filesystem::path& assetsDir, const std::string& region);

    /// The sheets' drawings, to be put into the picture's `<defs>`.
    const std::string& definitions() const { return definitions_; }

    /// In world units.
    float Radius(const std::string& name) const;

    /// The SVG element that shows a prop with its pivot at a world position.
    std::string Use(const std::string& name, Point position, float scale = 1.0f, float degrees = 0.0f) const;

private:
    struct Entry {
        Point pivot;
        float radius;
    };

    void Read(const std::filesystem::path& sheet);
    const Entry& Find(const std::string& name) const;

    std::string definitions_;
    std::map<std::string, Entry> entries_;
};

}  // namespace hk::ground
