#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The members' numbers are stored in saved lists and their names in saved keys, text keys and data files:
// neither can change without orphaning a player's progress.

namespace hk {

enum class HeroID {
    none = -1,
    andor,
    farios,
    voka,
    wukong,
    arine,
    xRay,
    hero7,
    hero8,
    hero9,
    hero10,
    hero11,
    hero12
};

enum class TowerID {
    none = -1,
    cannon,
    archer,
    freeze,
    wizard,
    fire,
    dynamite,
    trap,
    trooper,
    pollute,
    tower10,
    tower11
};

enum class ItemID { none = -1, soldier, freeze, posion, bomb, gold, hellFire, hellFirePremium, hadad, aiden };

// clang-format off
enum class EnemyID {
    enemy1, enemy2, enemy3, enemy4, enemy5, enemy6, enemy7, enemy8, enemy9, enemy10,
    enemy11, enemy12, enemy13, enemy14, enemy15, enemy16, enemy17, enemy18, enemy19, enemy20,
    enemy21, enemy22, enemy23, enemy24, enemy25, enemy26, enemy27, enemy28,
};
// clang-format on

enum class TalentID {
    incease_rate_crital_tower,
    incease_rate_crital_hero,
    incease_rate_earn_gold_kill_enemies_tower,
    incease_rate_earn_gold_kill_enemies_hero,
    increase_percentage_damage_tower,
    reduce_percentage_revival_time_hero,
    increase_percentage_hp_hero,
    incease_rate_drop_gold_kill_enemies_tower,
    incease_rate_drop_gold_kill_enemies_hero,
    summon_hadad,
    summon_bean,
    summon_aiden,
    item_soldier,
    item_freeze,
    item_poison,
    item_bomb,
    item_gold,
    item_hellFire,
    increase_percentage_damage_hero,
};

enum class TutorialID { stage1, introduceTournament, editProfile, useItem, introduce, stage4, stage3 };

/// The offers and notices whose timers and counters are saved.
enum class BoardID {
    boardBeginer,
    boardTowerPackage,
    boardHeroPackage,
    boardRate,
    boardItemPackage,
    boardNoticeUpgrade,
    bannerSaleCrystal,
    boardAds,
    boardUnlockPremiumPass,
    boardBigSale,
    popupPremiumPass,
    boardWatchAds,
};

enum class GameMode { none, normal, tournament, arena };
enum class GameLevel { normal, hard, veryHard };
enum class TournamentType { normal, legend };
enum class QuestType { none = -1, daily, battle, towers, heroes };
enum class MovementType { road, air };
/// The family of a map's paths that an enemy walks.
enum class WayType { road };

/// The names of an enum's members, whose values run on without a gap from `first`.
struct MemberNames {
    int first;
    std::span<const std::string_view> names;
};

MemberNames NamesOf(HeroID);
MemberNames NamesOf(TowerID);
MemberNames NamesOf(ItemID);
MemberNames NamesOf(EnemyID);
MemberNames NamesOf(TalentID);
MemberNames NamesOf(TutorialID);
MemberNames NamesOf(BoardID);
MemberNames NamesOf(GameMode);
MemberNames NamesOf(GameLevel);
MemberNames NamesOf(TournamentType);
MemberNames NamesOf(QuestType);
MemberNames NamesOf(MovementType);
MemberNames NamesOf(WayType);

/// Any enum becomes one by having a `NamesOf` beside it.
template <class E>
concept NamedEnum = requires(E member) {
    NamesOf(member);
};

/// The member's name as the source spells it; empty for a number that is no member.
template <NamedEnum E>
std::string_view Name(E member) {
    const auto [first, names] = NamesOf(member);
    const auto index = static_cast<long long>(member) - first;
    return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : "";
}

/// Every member in order, `none` included.
template <NamedEnum E>
std::vector<E> AllMembers() {
    const auto [first, names] = NamesOf(E{});
    std::vector<E> members;
    for (int i = 0; i < std::ssize(names); ++i) members.push_back(static_cast<E>(first + i));
    return members;
}

template <NamedEnum E>
std::optional<E> MemberNamed(std::string_view name) {
    for (const E member : AllMembers<E>()) {
        if (Name(member) == name) return member;
    }
    return std::nullopt;
}

}  // namespace hk
