/*
 * Registers the builders from which shots, towers and menu previews are made by name.
 */
#include "game/combat/towers/tower_templates.h"

#include "game/combat/projectiles/arrow.h"
#include "game/combat/projectiles/cannon_shots.h"
#include "game/combat/projectiles/fire_shots.h"
#include "game/combat/projectiles/frost_shots.h"
#include "game/combat/projectiles/poison_shots.h"
#include "game/combat/projectiles/trap_shots.h"
#include "game/combat/projectiles/wizard_shots.h"
#include "game/combat/towers/archer.h"
#include "game/combat/towers/cannon.h"
#include "game/combat/towers/dynamite.h"
#include "game/combat/towers/fire.h"
#include "game/combat/towers/freeze.h"
#include "game/combat/towers/pollute.h"
#include "game/combat/towers/tower_builder.h"
#include "game/combat/towers/trap.h"
#include "game/combat/towers/wizard.h"
#include "game/foundation/text/format.h"

namespace hk {

void RegisterTowerTemplates() {
    // A tower's builder may look up its shot by name, as BuildPolluteTower does with
    // Templates::Get, so the shots have to be registered before the first tower is built.
    RegisterArrowTemplates();
    RegisterCannonShotTemplates();
    RegisterFireShotTemplates();
    RegisterFrostShotTemplates();
    RegisterPoisonShotTemplates();
    RegisterTrapShotTemplates();
    RegisterWizardShotTemplates();

    Templates::Add("Tower_archer", BuildArcherTower);
    Templates::Add("Tower_cannon", BuildCannonTower);
    Templates::Add("Tower_dynamite", BuildDynamiteTower);
    Templates::Add("Tower_fire", BuildFireTower);
    Templates::Add("Tower_freeze", BuildFreezeTower);
    Templates::Add("Tower_pollute", BuildPolluteTower);
    Templates::Add("Tower_trap", BuildTrapTower);
    Templates::Add("Tower_wizard", BuildWizardTower);

    using enum TowerID;
    // The barracks is in this list although it has no entry above, because the menus show it like
    // the others.
    for (const TowerID id : {archer, cannon, dynamite, fire, freeze, pollute, trap, trooper, wizard}) {
        // The id is captured by value, since the builder can run long after the loop has ended.
        // For archer the name becomes "TowerPreview_archer".
        Templates::Add(Format("TowerPreview_{0}", id), [id](Object& root) { BuildTowerPreview(root, id); });
    }
}

}  // namespace hk
