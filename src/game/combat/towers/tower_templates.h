#pragma once

namespace hk {

/// Registers "Tower_<id>" for every tower but the barracks, which comes with the allies, "TowerPreview_<id>"
/// for all of them, and the towers' shots.
void RegisterTowerTemplates();

}  // namespace hk
