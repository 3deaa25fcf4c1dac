/*
 * Tests the stack of boards, the popups beside it and the curtain between scenes. The fixture puts
 * three boards under one host, and they write their openings and closings into a shared log. Play
 * turns a string of steps into calls on the host and returns that log with the boards still shown,
 * so one comparison covers both the order of the calls and the end state. Popups are checked by
 * counting their initialisations, the curtain by the scene it leads to.
 */
#include "game/foundation/boards/boards.h"

#include "engine/animation/animator.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/boards/popups.h"
#include "game/scenes/common.h"
#include "support/game_test.h"

namespace hk {
namespace {

struct LoggingBoard final : Component, IBoard {
    explicit LoggingBoard(std::string& into) : log(into) {}

    void OnBegin() override {
        log += "+" + object().name();
        // Closes the board from within its own opening, while the host is still busy with the call
        // that opened it.
        if (expired) Board_UIs::Instance->CloseBoard(object().name());
    }
    void OnClose() override { log += "-" + object().name(); }

    std::string& log;
    bool expired = false;
};

struct CountingPopup final : Component, IPopup {
    void InitPopup() override { ++inits; }
    int inits = 0;
};

class Boards : public GameTest {
protected:
    Boards() {
        scene().AddChild("Boards", [this](Object& host) {
            host.Add<Board_UIs>();
            for (const char* name : {"A", "B", "C"}) {
                // The boards start switched off, so that one counts as shown only after the host
                // has opened it.
                host.AddChild(name).Add<LoggingBoard>(log_).object().SetActive(false);
            }
        });
    }

    static Board_UIs& host() { return *Board_UIs::Instance; }

    /// Plays steps like "A" (open), "a" (close) and "*" (close all); gives what was heard, and what is shown.
    std::string Play(std::string_view steps) {
        log_.clear();
        for (const char step : steps) {
            const std::string name(1, static_cast<char>(std::toupper(step)));
            // Has to come before the test for capitals: toupper leaves "*" as it is, so it would
            // otherwise be opened as a board.
            if (step == '*') {
                host().CloseBoard();
            } else if (step == name[0]) {
                host().OpenBoard(name);
            } else {
                host().CloseBoard(name);
            }
        }
        log_ += " =";
        for (const Object* board : host().object().children())
            if (board->activeSelf()) log_ += board->name();
        return log_;
    }

private:
    std::string log_;
};

TEST_F(Boards, StackShowsOnlyItsTop) {
    // In "ABb", opening B logs +B before -A, and closing it logs -B and then +A as A returns.
    // Opening A again in "ABAa" moves it to the top instead of stacking it twice, so closing it
    // once leaves B. Closing the covered B in "ABCb" makes C begin again, and "*" closes without
    // bringing back the boards below.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ABb", "+A+B-A-B+A =A"},
        {"ABAa", "+A+B-A+A-B-A+B =B"},
        {"ABCb", "+A+B-A+C-B-B+C =C"},
        {"ABC*", "+A+B-A+C-B-C ="},
        {"Abz", "+A =A"},
    };
    for (const auto& [steps, outcome] : cases) {
        EXPECT_EQ(Play(steps), outcome) << steps;
        // Empties the stack, as the same host serves the next case.
        Play("*");
        EXPECT_FALSE(host().IsBoardOpening());
    }
    EXPECT_FALSE(host().IsBoardOpening("Z"));
    EXPECT_THROW(host().GetBoard("Z"), std::out_of_range);
}

TEST_F(Boards, BoardThatClosesItselfAsItOpensIsClosed) {
    auto& offer = host().GetBoard("B").Require<LoggingBoard>();
    offer.expired = true;
    // A is closed before B is, so the opening runs to its end first and the closing then follows
    // as usual.
    EXPECT_EQ(Play("AB"), "+A+B-A-B+A =A");

    offer.expired = false;
    Play("BC");
    offer.expired = true;
    EXPECT_EQ(Play("B"), "+B-C-B+C =C") << "also when it was open already";
    EXPECT_FALSE(host().IsBoardOpening("B"));
}

TEST_F(Boards, BoardThatTheSceneLacksIsComingSoon) {
    ChangeScene([](Object& next) { BuildCommon(next); });
    EXPECT_EQ(host().OpenAndReturnBoard("BoardArena"), nullptr);
    EXPECT_FALSE(host().IsBoardOpening());
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("PopupNotice"));
}

TEST_F(Boards, PopupsAreInitialisedOnceEvenIfNestedOrNeverShown) {
    CountingPopup* nested = nullptr;
    scene().AddChild("Popups", [&](Object& popups) {
        popups.Add<Popup_UIs>();
        Object& outer = popups.AddChild("Outer").Add<CountingPopup>().object();
        // The inner popup sits below a parent that is switched off and is never shown itself, yet
        // must be initialised.
        outer.SetActive(false);
        nested = &outer.AddChild("Panel").AddChild("Inner").Add<CountingPopup>();
    });
    Step(2);
    EXPECT_EQ(nested->inits, 1);
    // Being initialised does not make a nested popup one that can be opened by name.
    EXPECT_EQ(Popup_UIs::OpenPopup<CountingPopup>("Inner"), nullptr);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
    EXPECT_EQ(Popup_UIs::OpenPopup<CountingPopup>("Outer")->inits, 1);
    EXPECT_TRUE(Popup_UIs::IsPopupOpening("Outer"));
}

TEST_F(Boards, CurtainLeadsToTheSceneAskedForLastWithoutStartingOver) {
    for (const char* name : {"First", "Second"}) world().AddScene(name, [](Object&) {});
    scene().AddChild("Loading", [](Object& root) {
        auto& curtain = root.AddChild("Curtain").Add<LoadingObject>();
        auto& animator = curtain.object().Add<Animator>();
        animator.AddState("out");
        animator.AddState("in", 0.5f).Event(0.5f, [&curtain] { curtain.Action(); });
        root.Add<LoadingManager>().loadingObject = curtain;
    });
    LoadingManager::LoadScene("First");
    Wait(0.4f);
    LoadingManager::LoadScene("Second");
    // The check comes only 0.2 seconds after the second request. A curtain that had begun "in"
    // again at that request would not have reached its event yet.
    Wait(0.2f);
    EXPECT_EQ(world().sceneName(), "Second");
}

}  // namespace
}  // namespace hk
