#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/catalogue/hero_data.h"
#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/catalogue/unlockable.h"

namespace hk {

class Data;

/// A hero's entry in the catalogue: names, pictures, prices, and stats at any level. The level and the unlock
/// are the player's saved ones. Intrinsics, the perks that levels unlock, are numbered from 1.
class HeroDatabase : public Unlockable {
public:
    static constexpr int kIntrinsicCount = 3;

    HeroID heroID = HeroID::none;
    /// The same in every language.
    std::string heroName;
    // Sprite names.
    std::string avatar;
    std::string preview;
    std::string skill;
    std::array<std::string, kIntrinsicCount> intrinsics;
    /// Sound keys.
    std::vector<std::string> voices;
    /// The hero under the player's command; none while the hero is still to come.
    TemplateName source;
    /// The copy that acts by itself when another hero summons it; may be none.
    TemplateName sourceAuto;
    /// The marker that is dragged out of the skill button.
    TemplateName skillSource;

    virtual ~HeroDatabase() = default;

    /// The highest level in the legend tournament, whatever is saved.
    int level() const;
    void SetLevel(int level) const;
    static int maxLevel();
    bool isMaxLevel() const { return level() >= maxLevel(); }
    /// The gems that the next level costs.
    int priceUpgrade() const;

    bool unlocked() const;
    void Unlock() const;
    bool commingSoon() const { return !source; }

    static int GetLevelUnlockIntrinsic(int intrinsic);
    bool IsUnlockIntrinsic(int intrinsic) const { return level() >= GetLevelUnlockIntrinsic(intrinsic); }

    /// The stats at level 1, which the hero's templates carry. An entry that is coming soon has none.
    const HeroData& record() const { return *record_; }
    /// A fresh copy of the stats at a level.
    virtual std::unique_ptr<HeroData> GetData(int level) const;
    std::unique_ptr<HeroData> GetData() const { return GetData(level()); }
    /// `GetData` by value, as the hero's own kind of record.
    template <class Record>
    Record Stats() const {
        return GetData()->As<Record>();
    }

    std::string heroDescribe() const;
    std::string mainSkillName() const;
    std::string mainSkillDescribe() const { return GetMainSkillDescribe(level()); }
    virtual std::string GetMainSkillDescribe(int level) const;
    virtual std::string GetIntrinsicDescribe(int intrinsic) const;

protected:
    std::unique_ptr<HeroData> record_;
};

/// Reads a row of heroes.json into the kind of entry that its hero needs.
void Read(const Data& data, std::unique_ptr<HeroDatabase>& hero);

}  // namespace hk
