/*
 * Combines a tower's fixed catalogue entry with the rank and unlock state that GameDatas holds.
 * The rank is asked for anew at each call and not cached here, so prices and stats have no copy to
 * refresh.
 */
#include "game/foundation/catalogue/tower_database.h"

#include <algorithm>

#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"

namespace hk {

int TowerDatabase::rank() const {
    return GameDatas::GetRankTower(towerID);
}

void TowerDatabase::SetRank(int rank) const {
    GameDatas::SetRankTower(towerID, rank);
}

int TowerDatabase::rankMax() {
    return GameDatas::kMaxTowerRank;
}

int TowerDatabase::priceUpgrade() const {
    // At the highest rank the index is one past the last price, which gives 0.
    const auto index = static_cast<std::size_t>(rank() - 1);
    return index < rankPrices.size() ? rankPrices[index] : 0;
}

int TowerDatabase::GetPrice(int level) const {
    // std::clamp needs a lower bound no greater than the upper one, so an empty list is ruled out
    // first. With three prices, level 5 costs the third.
    if (levelPrices.empty()) return 0;
    return levelPrices[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(levelPrices.size())) -
                                                1)];
}

bool TowerDatabase::unlocked() const {
    return UnlockedWithoutBuying() || GameDatas::IsUnlockedTower(towerID);
}

void TowerDatabase::Unlock() const {
    GameDatas::UnlockTower(towerID);
}

std::unique_ptr<TowerData> TowerDatabase::GetData() const {
    if (!record_) return nullptr;
    auto stats = CloneOf(*record_);
    stats->damage *= RankFactor(kDamagePerRank);
    return stats;
}

float TowerDatabase::RankFactor(float stepPerRank) const {
    // At rank 3 a step of 0.15 gives 1.3.
    return 1 + stepPerRank * static_cast<float>(rank() - 1);
}

std::string TowerDatabase::towerName() const {
    return Text(Format("tower_name_{0}", towerID));
}

std::string TowerDatabase::GetIntrinsicDescribe(int intrinsic, int /*level*/) const {
    return Text(Format("tower_{0}_intrinsic_describe_{1}", towerID, intrinsic));
}

}  // namespace hk
