#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/format.h"
#include "game/foundation/widgets/phase_input.h"
#include "game/menu/menu.h"

// The heroes' page and the towers' page work alike: a collection of cards, a pop-over of actions on the
// tapped one, and the slots of the line-up. `Kind` (`HeroLineup`, `TowerLineup`) holds all that differs but
// the looks.
namespace hk {

template <class Kind>
class Inventory;

template <class Kind>
bool IsInLineup(const typename Kind::Database& unit) {
    return std::ranges::count(Kind::Selected(), Kind::IdOf(unit)) > 0;
}

/// Replace mode: a unit waits for the player to tap the slot that it is to take. A touch outside this
/// component's object ends the mode.
template <class Kind>
class ReplaceHandle : public Component {
public:
    using ID = typename Kind::ID;

    /// `none` outside replace mode.
    static ID Waiting() { return waiting_; }
    static bool IsReplacing() { return waiting_ != ID::none; }
    static void SetWaiting(ID id) {
        waiting_ = id;
        EventDispatcher::PostEvent(Kind::kReplacementChanged);
    }

private:
    void Update() override {
        if (PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverObject(object())) SetWaiting(ID::none);
    }

    static inline ID waiting_ = ID::none;
};

/// The target over one slot, which shows and takes taps only in replace mode.
template <class Kind>
class ReplaceItem final : public Component {
public:
    Ref<Animator> anim;
    int slotIndex = 0;

    void Select() {
        if (!Handle::IsReplacing()) return;
        Kind::Replace(Handle::Waiting(), slotIndex);
        Handle::SetWaiting(Kind::ID::none);
    }

private:
    using Handle = ReplaceHandle<Kind>;

    void Start() override {
        EventDispatcher::AddEvent(Kind::kReplacementChanged, *this, &ReplaceItem::Setup);
    }
    void OnEnable() override { Setup(); }
    void Setup() {
        Require<CanvasGroup>().blocksRaycasts = Handle::IsReplacing();
        if (object().activeInHierarchy()) anim->Restart(Handle::IsReplacing() ? "action" : "idle");
    }
};

/// Shows one unit, or none, and keeps up with its progress.
template <class Kind>
class UnitView : public Component {
public:
    using Database = typename Kind::Database;

    const Database* database = nullptr;

    virtual void Setup(const Database* unit) {
        database = unit;
        if (unit) Show(*unit);
    }

protected:
    virtual void Show(const Database& unit) = 0;

    void Start() override {
        RefreshOn(Kind::kUnlocked);
        RefreshOn(Kind::kUpgraded);
    }
    void RefreshOn(EventID event) {
        EventDispatcher::AddEvent(event, *this, [this] { Setup(database); });
    }
};

/// One place of the line-up, hidden while it is free. A tap takes its unit out.
template <class Kind>
class SlotItem : public UnitView<Kind> {
public:
    void Setup(const typename Kind::Database* unit) override {
        this->object().SetActive(unit != nullptr);
        UnitView<Kind>::Setup(unit);
    }

    void Select() {
        if (this->database && !ReplaceHandle<Kind>::IsReplacing()) Kind::Remove(Kind::IdOf(*this->database));
    }
};

/// One card of the collection.
template <class Kind>
class InventoryItem : public UnitView<Kind> {
public:
    Ref<Object> lockObj;
    Ref<Object> equippedObj;

    void Select() {
        if (this->database->commingSoon()) {
            GameNotice::PushNoticeCommingSoon(this->position());
        } else if (this->database->unlocked()) {
            this->object().template GetInParent<Inventory<Kind>>()->ShowAdditionItem(*this);
        } else {
            Kind::ShowInfo(*this->database);
        }
    }

protected:
    void Show(const typename Kind::Database& unit) override {
        lockObj->SetActive(!unit.unlocked());
        equippedObj->SetActive(IsInLineup<Kind>(unit));
    }

    void Start() override {
        UnitView<Kind>::Start();
        this->RefreshOn(Kind::kSelectedChanged);
    }
};

/// The pop-over: a copy of the card that it covers, with buttons. A touch outside closes it.
template <class Kind>
class InventoryItemAddition : public Kind::Card {
public:
    Ref<Animator> anim;
    Ref<Object> buttonUse;
    /// Keeps it open whatever is touched; for tutorials.
    bool lockItem = false;

    /// Covers the card, or closes for none.
    void Follow(const InventoryItem<Kind>* card) {
        this->object().SetActive(card != nullptr);
        if (!card) return;
        anim->Restart("appear");
        this->Setup(card->database);
        this->object().SetAsLastSibling();
        this->transform().SetLocalPosition(card->transform().localPosition());
    }

    /// Puts the unit into the line-up, or asks whose place it is to take.
    void Use() {
        const auto id = Kind::IdOf(*this->database);
        if (std::ssize(Kind::Selected()) < Kind::kSlotCount) {
            Kind::Add(id);
        } else {
            ReplaceHandle<Kind>::SetWaiting(id);
        }
    }

    void ShowInfo() { Kind::ShowInfo(*this->database); }

protected:
    virtual void SetButtons(bool unlocked, bool inLineup) = 0;

private:
    void Show(const typename Kind::Database& unit) override {
        Kind::Card::Show(unit);
        const bool inLineup = IsInLineup<Kind>(unit);
        buttonUse->SetActive(unit.unlocked() && !inLineup && !ReplaceHandle<Kind>::IsReplacing());
        SetButtons(unit.unlocked(), inLineup);
    }

    void Start() override {
        Kind::Card::Start();
        this->RefreshOn(Kind::kReplacementChanged);
    }

    void Update() override {
        if (!lockItem && PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverObject(this->object()))
            Follow(nullptr);
    }
};

/// The page. Its cards exist from its first frame on, each named "Card_" and its unit's id.
template <class Kind>
class Inventory : public Component, public IMenuItem {
public:
    using Card = typename Kind::Card;

    const Template* itemSource = nullptr;
    Ref<Object> itemParent;
    Ref<typename Kind::Addition> itemAddition;
    std::vector<Ref<SlotItem<Kind>>> slotItems;
    std::vector<Ref<Card>> items;
    /// The card that was last given the pop-over.
    Ref<InventoryItem<Kind>> itemSelected;

    void ShowAdditionItem(InventoryItem<Kind>& card) {
        itemSelected = card;
        itemAddition->Follow(&card);
    }

    /// None before the page has started.
    Card* GetItem(typename Kind::ID id) const {
        const auto found =
            std::ranges::find(items, id, [](Card* card) { return Kind::IdOf(*card->database); });
        return found == items.end() ? nullptr : found->get();
    }

private:
    void Start() override {
        for (const auto* unit : Kind::Catalogue()) {
            Object& card = itemSource->Instantiate(itemParent.get());
            card.SetName(Format("Card_{0}", Kind::IdOf(*unit)));
            items.emplace_back(card.Require<Card>())->Setup(unit);
        }
        FillSlots();
        EventDispatcher::AddEvent(Kind::kSelectedChanged, *this, &Inventory::FillSlots);
    }

    void FillSlots() {
        const auto selected = Kind::Selected();
        for (std::size_t i = 0; i < slotItems.size(); ++i) {
            slotItems[i]->Setup(i < selected.size() ? Kind::Find(selected[i]) : nullptr);
        }
    }
};

}  // namespace hk
