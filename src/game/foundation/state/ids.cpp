/*
 * Gives each enumeration the text of its members as a starting number and a list of names in
 * order. The argument's value is ignored; its type alone picks the overload. A name's number is
 * the start plus its position, so each list must keep the order of its enumeration without gaps.
 * The arrays are static, so they outlive the call that returns them.
 */
#include "game/foundation/state/ids.h"

namespace hk {

// Starting at -1 puts "none" at -1 and "andor" at 0. The digits in the later names are not their
// numbers: "hero7" is 6.
MemberNames NamesOf(HeroID) {
    static constexpr std::string_view kNames[] = {"none",   "andor",  "farios", "voka",  "wukong",
                                                  "arine",  "xRay",   "hero7",  "hero8", "hero9",
                                                  "hero10", "hero11", "hero12"};
    return {-1, kNames};
}

// "cannon" is 0 and "trooper" is 7. The names skip from "pollute" at 8 to "tower10" at 9, so the
// digits run one ahead of the number.
MemberNames NamesOf(TowerID) {
    static constexpr std::string_view kNames[] = {"none",    "cannon",  "archer",   "freeze",
                                                  "wizard",  "fire",    "dynamite", "trap",
                                                  "trooper", "pollute", "tower10",  "tower11"};
    return {-1, kNames};
}

// "freeze" is 1 here but 2 among the towers, so a bare number means nothing without its type.
MemberNames NamesOf(ItemID) {
    static constexpr std::string_view kNames[] = {"none", "soldier",  "freeze",          "posion", "bomb",
                                                  "gold", "hellFire", "hellFirePremium", "hadad",  "aiden"};
    return {-1, kNames};
}

// There is no "none" here, so the list starts at 0: "enemy1" is 0 and "enemy28" is 27.
MemberNames NamesOf(EnemyID) {
    static constexpr std::string_view kNames[] = {
        "enemy1",  "enemy2",  "enemy3",  "enemy4",  "enemy5",  "enemy6",  "enemy7",
        "enemy8",  "enemy9",  "enemy10", "enemy11", "enemy12", "enemy13", "enemy14",
        "enemy15", "enemy16", "enemy17", "enemy18", "enemy19", "enemy20", "enemy21",
        "enemy22", "enemy23", "enemy24", "enemy25", "enemy26", "enemy27", "enemy28"};
    return {0, kNames};
}

// Related talents are not always neighbours: the damage bonus for towers is 4, while the one for
// heroes comes after the items, at 18.
MemberNames NamesOf(TalentID) {
    static constexpr std::string_view kNames[] = {"incease_rate_crital_tower",
                                                  "incease_rate_crital_hero",
                                                  "incease_rate_earn_gold_kill_enemies_tower",
                                                  "incease_rate_earn_gold_kill_enemies_hero",
                                                  "increase_percentage_damage_tower",
                                                  "reduce_percentage_revival_time_hero",
                                                  "increase_percentage_hp_hero",
                                                  "incease_rate_drop_gold_kill_enemies_tower",
                                                  "incease_rate_drop_gold_kill_enemies_hero",
                                                  "summon_hadad",
                                                  "summon_bean",
                                                  "summon_aiden",
                                                  "item_soldier",
                                                  "item_freeze",
                                                  "item_poison",
                                                  "item_bomb",
                                                  "item_gold",
                                                  "item_hellFire",
                                                  "increase_percentage_damage_hero"};
    return {0, kNames};
}

// The order is not that of the stages: "stage1" is 0, "stage4" is 5 and "stage3" is 6.
MemberNames NamesOf(TutorialID) {
    static constexpr std::string_view kNames[] = {
        "stage1", "introduceTournament", "editProfile", "useItem", "introduce", "stage4", "stage3"};
    return {0, kNames};
}

MemberNames NamesOf(BoardID) {
    static constexpr std::string_view kNames[] = {
        "boardBeginer",           "boardTowerPackage",  "boardHeroPackage",  "boardRate",
        "boardItemPackage",       "boardNoticeUpgrade", "bannerSaleCrystal", "boardAds",
        "boardUnlockPremiumPass", "boardBigSale",       "popupPremiumPass",  "boardWatchAds"};
    return {0, kNames};
}

// Here "none" is an ordinary first member at 0, unlike the lists that start at -1, so "normal" is
// 1.
MemberNames NamesOf(GameMode) {
    static constexpr std::string_view kNames[] = {"none", "normal", "tournament", "arena"};
    return {0, kNames};
}

MemberNames NamesOf(GameLevel) {
    static constexpr std::string_view kNames[] = {"normal", "hard", "veryHard"};
    return {0, kNames};
}

MemberNames NamesOf(TournamentType) {
    static constexpr std::string_view kNames[] = {"normal", "legend"};
    return {0, kNames};
}

// "none" is -1, which leaves 0 for "daily", the first real kind.
MemberNames NamesOf(QuestType) {
    static constexpr std::string_view kNames[] = {"none", "daily", "battle", "towers", "heroes"};
    return {-1, kNames};
}

MemberNames NamesOf(MovementType) {
    static constexpr std::string_view kNames[] = {"road", "air"};
    return {0, kNames};
}

MemberNames NamesOf(WayType) {
    static constexpr std::string_view kNames[] = {"road"};
    return {0, kNames};
}

}  // namespace hk
