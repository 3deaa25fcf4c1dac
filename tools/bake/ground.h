#pragma once

#include <filesystem>
#include <string>

namespace hk {

/// Paints a map's ground: a complete SVG at 100 units per world unit, centred on the world's origin and a
/// little larger than the camera's bounds. The same files always give the same picture. It is made of plain
/// shapes, without filters, so that it renders quickly. Throws an error that names the file at fault.
std::string GroundSvg(const std::filesystem::path& mapFile, const std::filesystem::path& assetsDir);

}  // namespace hk
