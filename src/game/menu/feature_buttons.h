#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/foundation/state/event_dispatcher.h"
#include "platform/date_time.h"

namespace hk {

/// The base of a button that is shown only while its feature is available.
class UIActivate : public Component {
public:
    virtual bool activate() const = 0;
    void Setup() { object().SetActive(activate()); }

protected:
    /// `events` are those that can change `activate`.
    explicit UIActivate(std::vector<EventID> events = {}) : events_(std::move(events)) {}

    void Start() override;

private:
    std::vector<EventID> events_;
};

/// Leads to an offer that has not been taken and has not run out.
class OfferButton : public UIActivate {
public:
    bool activate() const override;
    /// The end of the offer; zero until its board is first opened.
    DateTime timeTarget() const;
    void SetTimeTarget(DateTime end) const;

protected:
    explicit OfferButton(BoardID boardID, std::vector<EventID> events = {EventID::BoughtBoardChanged,
                                                                         EventID::TimeLifeBoardChanged})
        : UIActivate(std::move(events)), boardID_(boardID) {}

private:
    BoardID boardID_;
};

class ButtonBeginer final : public OfferButton {
public:
    ButtonBeginer() : OfferButton(BoardID::boardBeginer) {}
};

/// Follows the beginner's offer, and shows only once its own time has begun to run.
class ButtonBigSale final : public OfferButton {
public:
    ButtonBigSale() : OfferButton(BoardID::boardBigSale) {}
    bool activate() const override;
};

class ButtonHeroPackage final : public OfferButton {
public:
    ButtonHeroPackage() : OfferButton(BoardID::boardHeroPackage) {}
};

class ButtonUnlockTowerPackage final : public OfferButton {
public:
    ButtonUnlockTowerPackage() : OfferButton(BoardID::boardTowerPackage, {EventID::BoughtBoardChanged}) {}
};

/// Leads to the promotion board, until that has opened by itself for the last time.
class ButtonAds final : public UIActivate {
public:
    static constexpr int kMostPops = 9;

    ButtonAds() : UIActivate({EventID::CountPopBoardChanged}) {}
    bool activate() const override;
};

class ButtonRate final : public UIActivate {
public:
    bool activate() const override { return true; }
};

class ButtonTournament final : public UIActivate {
public:
    bool activate() const override;
    void Play();
};

/// A red dot, shown while its target's `INotice` has news. It asks again at each of its events.
class NoticeNode final : public Component {
public:
    Ref<Object> target;
    std::vector<EventID> eventsCatcher;

    void Setup();

private:
    void Start() override;
};

/// Puts a red dot, named after the button and "Dot", on the button's corner.
NoticeNode& AddNoticeNode(Object& button, Object& target, std::vector<EventID> events);

/// Makes `button` open that board, and names it "Open" and the board.
void OpensBoard(Object& button, std::string boardName);

/// Lines the offers up along the left of `area`, and the everyday features along its right.
void AddFeatureButtons(Object& area);
Object& AddTournamentButton(Object& parent);

}  // namespace hk
