/*
 * Keeps the picked talents in a system of the current world and sums their values on request.
 * Nothing is cached, so adding or removing a copy shows in the next GetValues.
 */
#include "game/battle/talents/talent.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/event_dispatcher.h"

namespace hk::Talent {
namespace {

struct PickedTalents final : WorldSystem {
    PickedTalents() {
        World::Current().sceneUnloaded.Add(*this, [this] { ids.clear(); });
    }

    std::vector<TalentID> ids;
};

std::vector<TalentID>& Picked() {
    return World::System<PickedTalents>().ids;
}

}  // namespace

const std::vector<TalentID>& talentIDs() {
    return Picked();
}

void AddTalent(TalentID talentID) {
    // Stored before the event, so that listeners already find the new copy in the list.
    Picked().push_back(talentID);
    EventDispatcher::PostEvent(EventID::TalentAdded, talentID);
}

void RemoveTalent(TalentID talentID) {
    // A talent that was not picked is ignored, and no event is posted for a removal.
    const auto first = std::ranges::find(Picked(), talentID);
    if (first != Picked().end()) Picked().erase(first);
}

TalentValues GetValues(TalentID talentID) {
    TalentValues values;
    for (const TalentID picked : Picked()) {
        // Runs once per copy, so a talent picked three times adds its values three times.
        if (picked == talentID) ResourcesData::GetTalentDatabase(talentID)->AddValues(values);
    }
    return values;
}

float GetValue(TalentID talentID) {
    const TalentValues values = GetValues(talentID);
    return values.empty() ? 0 : values.front();
}

void ResetTalent() {
    // Clears nothing by itself: asking for the system makes sure it exists, and its constructor
    // subscribes to the unload.
    World::System<PickedTalents>();
}

}  // namespace hk::Talent
