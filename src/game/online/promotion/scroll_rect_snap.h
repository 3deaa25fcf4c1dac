#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/foundation/widgets/tutorial_focus.h"

namespace hk::moreGame {

/// A dot for each page, with a mark on the current one.
class PageNode final : public Component {
public:
    /// Builds one dot, whose first child is its mark.
    Builder nodeSource;

    void SetPageCount(int count);
    void SetIndex(int index);

private:
    std::vector<Ref<Object>> nodeObjs_;
};

/// Lets a finger turn pages, which are the children of `content`, and glides to the one it ends on. Inside a
/// scroll view, a drag across its axis scrolls that view instead.
class ScrollRectSnap final : public Component, public IDragHandler, public IPagedView {
public:
    enum class Type { horizontal, vertical };

    Type type = Type::horizontal;
    Ref<Object> content;
    /// The pages that a swipe turns for each page that it covers.
    float intensity = 1;
    Signal<int> onPageSelected;

    int indexCurrent() const { return indexCurrent_; }
    void SetIndexCurrent(int index) { indexCurrent_ = index; }
    /// The pages that are active.
    int pageCount() const;

    /// Takes the active children of `content` as its pages, and keeps the current index among them.
    void LoadPages();
    void RemovePage(Object& page);
    void SetPage(int pageIndex);
    void Next() { SetPage(GetIndex(indexCurrent_, 1)); }
    void Previos() { SetPage(GetIndex(indexCurrent_, -1)); }
    /// The page that many active ones away, held to the first and the last.
    int GetIndex(int currentIndex, int offset) const;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Awake() override;

    int axis() const { return static_cast<int>(type); }
    Vec2 ToLocal(const PointerEvent& event, Vec2 screenPoint) const;
    int StepOf(const PointerEvent& event) const;
    Routine IEMove(Ref<Object> page);

    std::vector<Ref<Object>> pages_;
    int indexCurrent_ = 0;
    Ref<PageNode> pageNode_;
    Ref<ScrollView> parent_;

    int pointerID_ = 0;
    /// From the finger to the content, and the finger itself, at the start of the drag.
    Vec2 offset_{};
    Vec2 pushPosition_{};
    /// Whose drag it has turned out to be: the outer view's, or this one's.
    bool parentControl_ = false;
    bool active_ = false;
};

}  // namespace hk::moreGame
