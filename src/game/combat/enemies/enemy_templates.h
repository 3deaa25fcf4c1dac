#pragma once

namespace hk {

/// Registers every enemy and its preview under the names that the catalogue gives them, and all
/// that they and the golem bring onto the field. docs/enemies.md lists them.
void RegisterEnemyTemplates();

}  // namespace hk
