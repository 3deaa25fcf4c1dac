/*
 * Turns a finger's drag into a page change and glides the content to the page it ends on. While a
 * drag lasts, the content follows the finger directly; at its end the swipe becomes a number of
 * pages, then an index, and `SetPage` takes over. `SetPage` holds the index in range, marks the
 * dot, restarts the glide and tells the listeners. Inside a scroll view a drag starts undecided,
 * and the first direction to pass the threshold settles who gets it.
 */
#include "game/online/promotion/scroll_rect_snap.h"

#include <algorithm>

namespace hk::moreGame {
namespace {

/// How far a finger moves, in interface units, before its direction counts.
constexpr float kThreshold = 15;
/// The share of the last frame's movement that a flick adds to the swipe.
constexpr float kFlick = 0.1f;
// The share of the remaining way covered in a second's worth of frames: at 60 frames a second,
// about a sixth of what is left each frame, so the glide slows as it nears the page.
constexpr float kGlidePerSecond = 10;
constexpr float kArrived = 0.01f;

}  // namespace

// Dots are added but never removed: going from five pages to three hides two, which are used again
// when the count grows.
void PageNode::SetPageCount(int count) {
    while (std::ssize(nodeObjs_) < count) nodeObjs_.emplace_back(object().AddChild("Node", nodeSource));
    for (int i = 0; i < std::ssize(nodeObjs_); ++i) nodeObjs_[i]->SetActive(i < count);
}

void PageNode::SetIndex(int index) {
    for (int i = 0; i < std::ssize(nodeObjs_); ++i) nodeObjs_[i]->child(0).SetActive(i == index);
}

void ScrollRectSnap::Awake() {
    pageNode_ = object().GetInChildren<PageNode>();
    parent_ = object().GetInParent<ScrollView>();
    LoadPages();
}

int ScrollRectSnap::pageCount() const {
    return static_cast<int>(
        std::ranges::count_if(pages_, [](const Object* page) { return page->activeSelf(); }));
}

void ScrollRectSnap::LoadPages() {
    pages_.clear();
    for (Object* child : content->children()) {
        if (child->activeSelf()) pages_.emplace_back(child);
    }
    if (pageNode_) pageNode_->SetPageCount(static_cast<int>(pages_.size()));
    // Selecting the current index again holds it to the new pages: index 4 with three pages left
    // becomes 2. It also signals `onPageSelected`, except when there are no pages.
    SetPage(indexCurrent_);
}

void ScrollRectSnap::RemovePage(Object& page) {
    std::erase(pages_, &page);
}

// Steps over inactive pages. With pages 0, 2 and 3 active, one step on from 0 gives 2. A current
// page that is itself inactive counts as the next active one, so 1 with no offset also gives 2.
int ScrollRectSnap::GetIndex(int currentIndex, int offset) const {
    std::vector<int> active;
    for (int i = 0; i < std::ssize(pages_); ++i) {
        if (pages_[i]->activeSelf()) active.push_back(i);
    }
    if (active.empty()) return 0;
    const auto position = std::ranges::lower_bound(active, currentIndex) - active.begin();
    return active[std::clamp<std::ptrdiff_t>(position + offset, 0, std::ssize(active) - 1)];
}

void ScrollRectSnap::SetPage(int pageIndex) {
    if (pages_.empty()) return;
    indexCurrent_ = std::clamp(pageIndex, 0, static_cast<int>(pages_.size()) - 1);
    if (pageNode_) pageNode_->SetIndex(indexCurrent_);
    StopAllRoutines();
    StartRoutine(IEMove(pages_[indexCurrent_]));
    onPageSelected(indexCurrent_);
}

Routine ScrollRectSnap::IEMove(Ref<Object> page) {
    // A page that has only just been added has no place before the layout has run.
    co_await NextFrame();
    Transform& moved = content->transform();
    // The content moves against the page: a page at 600 within it comes to the middle when the
    // content stands at -600.
    const Vec2 target = -page->transform().localPosition();
    while (Length(target - moved.localPosition()) > kArrived) {
        // The cap keeps a long frame from overshooting: 0.2 seconds would give a factor of 2.
        moved.SetLocalPosition(
            Lerp(moved.localPosition(), target, std::min(kGlidePerSecond * Time::realDelta(), 1.0f)));
        co_await NextFrame();
    }
    moved.SetLocalPosition(target);
}

void ScrollRectSnap::OnInitializePotentialDrag(const PointerEvent&) {
    parentControl_ = active_ = false;
}

void ScrollRectSnap::OnBeginDrag(const PointerEvent& event) {
    if (pages_.empty()) return;
    if (parent_) parent_->OnBeginDrag(event);
    pointerID_ = event.pointerId;
    pushPosition_ = ToLocal(event, event.position);
    // Keeps the content under the finger. Content at -600 and a finger at 100 give -700, so a
    // finger at 60 puts the content at -640.
    offset_ = content->transform().localPosition() - pushPosition_;
    StopAllRoutines();
}

void ScrollRectSnap::OnDrag(const PointerEvent& event) {
    if (pages_.empty()) return;
    if (parentControl_) return parent_->OnDrag(event);
    if (event.pointerId != pointerID_) return;

    const Vec2 pointer = ToLocal(event, event.position);
    if (parent_ && !active_) {
        const Vec2 moved = glm::abs(pointer - pushPosition_);
        // The cross axis is tested first, so a drag that passes both thresholds in the same frame
        // goes to the outer view.
        parentControl_ = moved[1 - axis()] > kThreshold;
        active_ = !parentControl_ && moved[axis()] > kThreshold;
        if (!active_) return;
    }
    Vec2 position = content->transform().localPosition();
    position[axis()] = pointer[axis()] + offset_[axis()];
    content->transform().SetLocalPosition(position);
}

void ScrollRectSnap::OnEndDrag(const PointerEvent& event) {
    // Whoever the drag went to, the outer view has been holding on since it began.
    if (parent_) parent_->OnEndDrag(event);
    const bool mine = active_ || !parent_;
    // Even a step of 0 must set the page, because the start of the drag stopped the glide and the
    // content may lie between two pages.
    SetPage(GetIndex(indexCurrent_, mine ? StepOf(event) : 0));
}

Vec2 ScrollRectSnap::ToLocal(const PointerEvent& event, Vec2 screenPoint) const {
    return content->parent()->transform().ToLocal(event.pressCamera->ScreenToWorld(screenPoint));
}

int ScrollRectSnap::StepOf(const PointerEvent& event) const {
    if (pages_.size() < 2) return 0;
    const float pitch =
        Length(pages_[1]->transform().localPosition() - pages_[0]->transform().localPosition());
    const Vec2 swipe = ToLocal(event, event.position + kFlick * event.delta) - pushPosition_;
    // Dragging towards the negative side turns to later pages, hence the minus. The cast drops
    // fractions: with a pitch of 600 and an intensity of 1, a swipe of -700 turns one page and one
    // of -500 none. A pitch of 0 turns none.
    return pitch > 0 ? static_cast<int>(intensity * -swipe[axis()] / pitch) : 0;
}

}  // namespace hk::moreGame
