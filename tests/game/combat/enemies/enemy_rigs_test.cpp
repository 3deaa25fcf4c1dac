/*
 * Checks the enemies' animation data without running a battle: strikes have to carry their single
 * event, and a death has to cover whatever the walk moves. It goes through the whole enemy
 * catalogue, so a new entry needs a rig that meets these rules.
 */
#include <set>

#include "engine/animation/rig.h"
#include "game/foundation/catalogue/resources_data.h"
#include "support/game_test.h"

namespace hk {
namespace {

using EnemyRigsTest = GameTest;

/// The channels that a clip moves, like "head.rotate".
std::set<std::string> ChannelsOf(const Rig& rig, const Clip& clip) {
    std::set<std::string> channels;
    for (const Clip::BoneCurves& curves : clip.bones) {
        const std::string& bone = rig.bones[curves.bone].name;
        // An empty curve moves nothing and is left out, so it does not count as holding the
        // channel.
        if (!curves.move.empty()) channels.insert(bone + ".move");
        if (!curves.rotate.empty()) channels.insert(bone + ".rotate");
        if (!curves.scale.empty()) channels.insert(bone + ".scale");
    }
    return channels;
}

TEST_F(EnemyRigsTest, EveryBlowLandsOnceAndNoCorpseKeepsWalking) {
    for (const EnemyDatabase* enemy : ResourcesData::GetEnemyDatabases()) {
        SCOPED_TRACE(enemy->enemyName);
        const Rig& rig = Rigs::Get("enemies/" + enemy->enemyName);
        if (enemy->record().movementType == MovementType::road) {
            const Clip& attack = rig.GetClip("attack");
            // A blow lands on the clip's event: none would never hurt, and two would hurt twice.
            EXPECT_EQ(attack.events.size(), 1U);
            EXPECT_LE(attack.duration, 1);
        }
        for (const char* name : {"action", "gnaw", "grab"}) {
            // These clips are optional, but a rig that has one needs exactly one event in it.
            const Clip* clip = rig.FindClip(name);
            EXPECT_TRUE(!clip || clip->events.size() == 1) << name;
        }
        // A death plays on top of the walk, which shows through wherever the death has no key.
        const std::set<std::string> held = ChannelsOf(rig, rig.GetClip("die"));
        for (const char* name : {"idle", "run"}) {
            for (const std::string& channel : ChannelsOf(rig, rig.GetClip(name))) {
                // If "run" turns the head and "die" has no key for "head.rotate", the corpse goes
                // on nodding.
                EXPECT_TRUE(held.contains(channel)) << channel;
            }
        }
    }
}

TEST_F(EnemyRigsTest, TheGolemsSkillsStrikeOnce) {
    const Rig& rig = Rigs::Get("enemies/golem");
    EXPECT_EQ(rig.GetClip("ghost").events.size(), 1U);
    EXPECT_EQ(rig.GetClip("smash").events.size(), 1U);
}

}  // namespace
}  // namespace hk
