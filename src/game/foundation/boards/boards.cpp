/*
 * Keeps a scene's open boards on a stack and tells each board when it comes into view or leaves
 * it. Opening a board puts it on top and hides the one beneath; closing the top one shows the next
 * again. Boards may call back from `OnBegin` and `OnClose`, so the stack and `opening_` change in
 * a fixed order around those calls.
 */
#include "game/foundation/boards/boards.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/foundation/popups/game_notice.h"

namespace hk {
namespace {

void Show(Object& board) {
    board.SetActive(true);
    board.Require<IBoard>().OnBegin();
}

void Hide(Object& board) {
    board.SetActive(false);
    board.Require<IBoard>().OnClose();
}

}  // namespace

Object* Board_UIs::OpenAndReturnBoard(std::string_view boardName) {
    Object* board = FindBoard(boardName);
    if (!board) {
        Log::Info("{0} is not exits.", boardName);
        GameNotice::PushNoticeCommingSoon();
        return nullptr;
    }

    // While this entry exists, `CloseBoard` by this name only sets the flag, because the board is
    // not yet in its place on the stack.
    opening_[board->name()] = false;
    Show(*board);
    const bool closedItself = opening_[board->name()];
    opening_.erase(board->name());

    // A board that is already open moves to the top instead of being listed twice: with [map,
    // shop] open, opening map leaves [shop], hides shop and ends as [shop, map].
    std::erase(boardsActive_, board);
    if (Object* covered = topBoard()) Hide(*covered);
    boardsActive_.push_back(board);
    // The postponed close runs once the board is on the stack, so the covered board is shown again
    // and `onClosed` is raised as usual. The caller then gets a board that is already closed.
    if (closedItself) CloseBoard(board->name());
    return board;
}

void Board_UIs::CloseBoard(std::string_view boardName) {
    if (const auto opening = opening_.find(boardName); opening != opening_.end()) {
        opening->second = true;
        return;
    }
    // Off the stack before it hears of it, so that its `OnClose` may open and close boards in turn.
    Object* board = FindBoard(boardName);
    // An unknown name gives null, which the stack never holds, so it ends here too.
    if (std::erase(boardsActive_, board) == 0) return;
    Hide(*board);
    if (Object* uncovered = topBoard()) Show(*uncovered);
    onClosed();
}

void Board_UIs::CloseBoard() {
    // The stack is emptied first, so an `OnClose` that asks finds no board open.
    const auto closed = std::exchange(boardsActive_, {});
    if (closed.empty()) return;
    // The others heard `OnClose` when they were covered.
    for (Object* board : closed) board->SetActive(false);
    Hide(*closed.back());
    onClosed();
}

bool Board_UIs::IsBoardOpening(const Object& board) const {
    // Covered boards count as open too.
    return std::ranges::find(boardsActive_, &board) != boardsActive_.end();
}

bool Board_UIs::IsBoardOpening(std::string_view boardName) const {
    const Object* board = FindBoard(boardName);
    return board && IsBoardOpening(*board);
}

Object& Board_UIs::GetBoard(std::string_view boardName) const {
    if (Object* board = FindBoard(boardName)) return *board;
    throw std::out_of_range(fmt::format("this scene has no board named \"{}\"", boardName));
}

void Board_UIs::Awake() {
    for (Object* child : object().children()) {
        if (child->Get<IBoard>() && !dicBoards_.emplace(child->name(), child).second) {
            throw std::logic_error(child->Path() + ": there is another board of this name");
        }
    }
}

Object* Board_UIs::FindBoard(std::string_view boardName) const {
    const auto found = dicBoards_.find(boardName);
    return found == dicBoards_.end() ? nullptr : found->second;
}

}  // namespace hk
