#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// A full screen that `Board_UIs` stacks.
class IBoard {
public:
    virtual ~IBoard() = default;
    /// It has been closed, or covered by another board; its object is inactive by now.
    virtual void OnClose() {}
    /// It has been opened, or uncovered.
    virtual void OnBegin() {}
};

/// A page of a board, which tells it when it is shown.
class ITab {
public:
    virtual ~ITab() = default;
    virtual void OnBegin() = 0;
};

/// Something that can ask for attention with a red dot.
class INotice {
public:
    virtual ~INotice() = default;
    virtual bool NoticeActivate() = 0;
};

/// Opens and closes a scene's boards by name. They are its direct children that have an `IBoard` when it
/// wakes, built inactive. Open boards form a stack, of which only the top is shown.
class Board_UIs final : public SceneInstance<Board_UIs> {
public:
    void OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }
    /// For a name that this scene lacks it shows the coming-soon notice and returns none. A board that closes
    /// itself in `OnBegin` is closed as soon as it has opened.
    Object* OpenAndReturnBoard(std::string_view boardName);

    /// Closes that board if it is open, and shows the one that is then on top.
    void CloseBoard(std::string_view boardName);
    /// Closes every open board.
    void CloseBoard();

    bool IsBoardOpening() const { return !boardsActive_.empty(); }
    bool IsBoardOpening(const Object& board) const;
    bool IsBoardOpening(std::string_view boardName) const;
    /// The board being shown, or none.
    Object* topBoard() const { return boardsActive_.empty() ? nullptr : boardsActive_.back(); }
    /// Open or not. Throws for a name that this scene lacks.
    Object& GetBoard(std::string_view boardName) const;

    /// Raised once `CloseBoard` has closed something, whoever asked for it.
    Signal<> onClosed;

private:
    void Awake() override;

    Object* FindBoard(std::string_view boardName) const;

    std::map<std::string, Object*, std::less<>> dicBoards_;
    std::vector<Object*> boardsActive_;
    /// The boards inside the `OnBegin` of their opening, and whether each has asked to be closed.
    std::map<std::string, bool, std::less<>> opening_;
};

}  // namespace hk
