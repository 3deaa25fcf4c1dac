/*
 * Prepares a battle: puts the map in, restores a snapshot's towers and talents, and keeps the
 * music going. The map goes in at Awake and the snapshot is applied at Start, because the towers
 * are looked up by the names of tower points that must exist by then.
 */
#include "game/battle/state/battle_setup.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/map_save.h"
#include "game/battle/talents/talent.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"

namespace hk {

void GamePlay_LoadMap::Awake() {
    const MapDatabase* map = ResourcesData::GetMapDatabase(GameSetup::stageSelected);
    if (!map) throw std::runtime_error("there is no stage " + std::to_string(GameSetup::stageSelected));
    map->source->Instantiate();
}

void GamePlay_LoadSave::Start() {
    if (!MapSave::current) return;
    for (const MapSave::TowerData& saved : MapSave::current->towers) {
        TowerPoint* point = TowerPointManager::GetTowerPoint(saved.towerPoint);
        const TowerDatabase* tower = ResourcesData::GetTowerDatabase(saved.towerID);
        // A tower point or tower that can no longer be found is skipped, and the rest is still
        // restored.
        if (!point || !tower) continue;
        point->Build(*tower);
        // Build may leave the point free, and then there is no tower to set a level on. A saved
        // level of 0 becomes 1.
        if (!point->free()) point->data()->SetLevel(std::clamp(saved.level, 1, Tower_Data::kMaxLevel));
    }
    for (const TalentID talentID : MapSave::current->talents) {
        // Unknown talents must stay out of the list, because Talent::GetValues uses the catalogue
        // entry of a picked talent without checking it.
        if (ResourcesData::GetTalentDatabase(talentID)) Talent::AddTalent(talentID);
    }
}

Routine GamePlay_SoundTracks::IEAction() {
    constexpr int kShortestOverrun = 10;
    constexpr int kLongestOverrun = 19;
    while (!GamePlay_Controller::HasEnded()) {
        const AudioPackClip* pack = AudioManager::FindPack(Random::Pick(packs));
        AudioManager::PlayMusicStatic(pack);
        const auto overrun = static_cast<float>(Random::Range(kShortestOverrun, kLongestOverrun + 1));
        // A track of 60 seconds is followed by the next after 70 to 79. If the pack is not found,
        // only the 10 to 19 seconds remain, which also keeps the loop from spinning.
        co_await RealSeconds((pack ? pack->audioClip->seconds : 0) + overrun);
    }
}

void GamePlay_AutoSave::Start() {
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, [] {});
}

}  // namespace hk
