#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/kit/kit.h"
#include "game/online/tournament/tournament_records.h"

namespace hk {

class HeroesUsed;
class ImageUI;

/// One row of a ranking, in a list whose child 0 is the header. The player's own row sticks to the edge of
/// the view instead of scrolling out of it.
class PlayerRankItem final : public Component {
public:
    Ref<ImageUI> rankIcon;
    Ref<Image> avatar;
    Ref<Label> rankText;
    Ref<Label> nameText;
    Ref<Label> waveText;
    Ref<Label> timeText;
    Ref<Object> borderMineObj;
    /// The player's own row below the podium, places 1 to 3, and any other row.
    std::vector<Ref<Object>> backgrounds;
    Ref<HeroesUsed> heroesUsed;
    /// The administrators' controls.
    Ref<Object> debugObj;

    static const Template& Source();

    /// `rank` counts from 1.
    void Setup(int rank, const PlayerRankStruct& data);
    void ShowProfile() const;
    void Ban() const;

    /// Lets go of the edge. To be called before the row leaves its list.
    void Unstick();

private:
    void LateUpdate() override;
    void Stick(float y);

    std::string id_;
    bool mine_ = false;
    int index_ = 0;
    /// Of its resting place, from the top of the list.
    float localY_ = 0;
    /// Keeps that place open while the row is away.
    Ref<Object> gap_;
};

/// A list for such rows, with its header, that fills `parent`.
kit::ScrollList AddRankingList(Object& parent);
/// The medals of places 1, 2, 3 and all later ones.
kit::Widget<ImageUI> AddMedal(Object& parent, float size);
/// The background of a row by its place, from 1.
const char* RankBackground(int place);

}  // namespace hk
