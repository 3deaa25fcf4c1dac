/*
 * Gathers the registration of the game's templates in one call: effects and statuses first, then
 * units, towers, items and talents, and maps last.
 */
#include "engine/scene/template.h"
#include "game/battle/items/item_templates.h"
#include "game/battle/map/path_line.h"
#include "game/battle/talents/talent_summoner.h"
#include "game/battle/waves/direct_details.h"
#include "game/combat/allies/ally_builder.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/effects/effects.h"
#include "game/combat/enemies/enemy_templates.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/towers/tower_templates.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/game.h"

namespace hk {

void RegisterTemplates() {
    RegisterEffectTemplates();
    RegisterStatusTemplates();
    RegisterEnemyTemplates();
    RegisterTowerTemplates();
    RegisterAllyTemplates();
    RegisterHeroTemplates();
    RegisterItemTemplates();
    RegisterTalentTemplates();
    // These three are registered directly, each as a name paired with the function that builds it,
    // so code that asks for one must use exactly this spelling.
    Templates::Add("PathLine", BuildPathLine);
    Templates::Add("DirectLine", BuildDirectLine);
    Templates::Add("DirectSos", BuildDirectSos);
    RegisterMapTemplates();
}

}  // namespace hk
