#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hk {

class CanvasGroup;
class Label;
class RectTransform;
class StageTable;

/// The stars of one stage button, each with an `Animator`.
class Star final : public Component {
public:
    std::vector<Ref<Object>> stars;

    void SetStar(int star);
    /// Lets the newest of that many stars spring in.
    void ActionNewStar(int star);
};

/// One stage's button. It shows the progress that was saved when the menu was entered.
class StageItem final : public Component {
public:
    static constexpr int kStagesPerPage = 10;

    std::vector<Ref<Label>> stageTexts;
    Ref<Star> star;
    Ref<Object> passObj;
    Ref<Object> currentObj;
    Ref<Object> lockedObj;
    Ref<Object> starObj;

    /// Follows from its place: the map has pages, and each page one container of nothing but stage buttons.
    int stage() const;
    /// Opens the level board, unless the stage is locked.
    void Select();

private:
    void Start() override;
};

/// A sign of what waits at a stage, which goes once the player is past it. While the map carries it under
/// `cover` it fades out, so that no caption hangs below the strip that hides its picture.
class StageIntroduction final : public Component {
public:
    int stage = 0;
    Ref<CanvasGroup> group;
    Ref<RectTransform> cover;

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<Ref<RectTransform>> parts_;
    bool tucked_ = false;
};

/// The campaign as a scrolling map.
class StageTable final : public SceneInstance<StageTable> {
public:
    std::vector<Ref<StageItem>> stageItems;

    void Select(const StageItem& item);
    /// Glides until that stage's button is in the middle, as far as the map's ends allow.
    void ScrollToStage(int stage);
    /// None for a stage that the map lacks.
    StageItem* GetStageItem(int stage) const;

private:
    void Awake() override;
    void Start() override { StartRoutine(IEStart()); }
    Routine IEStart();
};

/// Fills `root` with the map that "catalogue/stage_map.json" describes. Its buttons are "Stage1" and so on.
void BuildStageMap(Object& root);

}  // namespace hk
