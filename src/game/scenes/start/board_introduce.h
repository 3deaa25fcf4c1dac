#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/foundation/boards/boards.h"

namespace hk {

class TextRuner;

/// Tells a new player the story, as the clips of a skeleton, and ends in the bar that starts the first
/// battle.
class BoardIntroduce final : public Component, public IBoard {
public:
    /// The clips, in order.
    std::vector<std::string> steps;
    /// The animation events that start the two talks.
    std::string talk1;
    std::string talk2;
    /// The two talks' bubbles, and the invitation to go on.
    Ref<Object> text1;
    Ref<Object> text2;
    Ref<Object> text3;
    Ref<Object> loading;
    Ref<TextRuner> textRuner1;
    Ref<TextRuner> textRuner2;

    void OnBegin() override;
    /// Ends the present step unless it is the last; once the story is over, leads on.
    void Skip();
    /// Plays a step and returns its duration.
    float SetStep(int stepIndex);
    void AnimationState_Event(const TrackEntry& entry, const AnimationEvent& event);

private:
    void Awake() override;
    void Start() override;
    Routine IEAction();

    Ref<Skeleton> skeletonGraphic_;
    bool autoNext_ = false;
    bool end_ = false;
};

/// Fills the slider of its object in a second whenever it is shown, then starts the first battle.
class LoadingFake final : public Component {
private:
    void OnEnable() override { StartRoutine(IEAction()); }
    Routine IEAction();
};

void BuildBoardIntroduce(Object& root);

}  // namespace hk
