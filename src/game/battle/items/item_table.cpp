/*
 * Builds the item bar and runs its slots. AddItemTable wires up the satchel button, the tray and
 * the hell-fire slot; the table's Start then makes a tray slot for each catalogue item that does
 * not recharge, and hands every slot its entry. A drag asks a slot for an object through
 * CreateObject, and that object calls back into UseItem once it has acted. Changes of quantity end
 * in UpdateState, which redraws the count and hides or greys the slot.
 */
#include "game/battle/items/item_table.h"

#include "engine/animation/animator.h"
#include "game/battle/hud/sockets.h"
#include "game/battle/items/item_objects.h"
#include "game/battle/state/battle_controller.h"
#include "game/foundation/audio/sound_components.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/cameras.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

constexpr float kSlotSize = 110;

// Null for an ordinary item. The entry's type is what decides whether a slot refills by itself,
// and also whether it sits in the tray.
const ItemFreeDatabase* AsRecharging(const ItemDatabase* item) {
    return dynamic_cast<const ItemFreeDatabase*>(item);
}

/// What both kinds of slot hold, over their own backgrounds.
ItemTableElement& FillSlot(Object& slot, float pictureShare) {
    auto& element = slot.Add<ItemTableElement>();
    // The gauge, the picture and the count share this box, so one switch hides them all and leaves
    // the lock in their place.
    auto content = kit::Box(slot, "Content", RectTransform::Of(slot).size());
    element.activeObj = content;
    element.lockObj = kit::Icon(slot, "lock", 56).Hidden();
    element.loader = Sockets::AddGauge(content, kit::kGold);
    element.imageMaterial = Sockets::AddFace(content, pictureShare).Add<ImageMaterial>();
    element.quantityText = kit::Label(content, "Count", {}, 36)
                               .Size(100, 44)
                               .At(Align::BottomRight, -6, 2)
                               .Justify(Align::Right);
    return element;
}

void BuildTraySlot(Object& slot) {
    RectTransform::Of(slot).SetSize(Vec2{kSlotSize});
    kit::Picture(slot, "ui/command_bar/slot", Vec2{kSlotSize});
    auto highlight = kit::Highlight(slot).Hidden();
    highlight.Add<Sounder>("click_ui");
    FillSlot(slot, 0.82f).selectObj = highlight;
}

const Template kItemElementSource("Slot", BuildTraySlot);

/// The tray grows leftwards from its anchor, and sinks away when it is hidden.
void AddTray(Object& bar, ItemTable& table) {
    constexpr float kSeconds = 0.2f;
    constexpr Vec2 kShown{0, 0};
    constexpr Vec2 kSunk{0, -90};

    // The anchor keeps the tray's place in the bar and the animation moves only the box inside it,
    // so the shown position can simply be zero.
    auto anchor = kit::Box(bar, "ItemTray", {0, 0}).Pin(Align::BottomRight, -10, 240);
    auto slide = kit::Box(anchor, "Slide", {0, 0});
    auto tray = kit::Panel(slide, {0, 132}).At(Align::Right);
    // The row takes its width from its slots. As the tray is held by its right side, new slots
    // push it out to the left.
    auto& row = tray.Add<LinearLayout>(Axis::Horizontal, 2.0f);
    row.padding = Padding::Sides(14, 0);
    row.fitWidth = true;
    kit::IconButton(tray, "BuyItems", "plus", kit::Go, kSlotSize).OnClick(table, &ItemTable::AddItem);
    table.itemElementParent = tray;

    // Touches are accepted as soon as the tray starts to rise and refused as soon as it starts to
    // sink. The slots stay active when the tray is hidden, so without this they could still be
    // touched while invisible.
    auto& group = slide.Add<CanvasGroup>();
    auto& anim = slide.Add<Animator>();
    anim.realTime = true;
    anim.AddState("show", kSeconds)
        .Event(0, [&group] { group.blocksRaycasts = true; })
        .Move(slide, {{0, kSunk}, {kSeconds, kShown}})
        .Value(group.alpha, {{0, 0}, {kSeconds, 1}})
        .When("show", false, "hide");
    anim.AddState("hide", kSeconds)
        .Event(0, [&group] { group.blocksRaycasts = false; })
        .Move(slide, {{0, kShown}, {kSeconds, kSunk}})
        .Value(group.alpha, {{0, 1}, {kSeconds, 0}})
        .When("show", true, "show");
    table.anim = anim;
}

}  // namespace

void ItemTableElement::Awake() {
    EventDispatcher::AddEvent(EventID::ItemQuantityChanged, *this, &ItemTableElement::UpdateState);
}

// Without an entry the slot shows only its lock, and the early return leaves everything else as it
// was. UpdateState needs `database_`, so that is set first.
void ItemTableElement::Setup(const ItemDatabase* database) {
    database_ = database;
    activeObj->SetActive(database != nullptr);
    lockObj->SetActive(database == nullptr);
    if (!database) return;
    object().SetName(Format("Slot_{0}", database->itemID));
    imageMaterial->image().SetSprite(database->avatar);
    UpdateState();
    const ItemFreeDatabase* recharging = AsRecharging(database);
    loader->object().SetActive(recharging != nullptr);
    if (recharging) StartRoutine(IELoadItem(recharging));
}

void ItemTableElement::UpdateState() {
    constexpr float kEmptyBrightness = 0.6f;
    // The quantity event can reach a slot that has no entry, and Quantity would then read through
    // a null pointer.
    if (!database_) return;
    const bool empty = Quantity() <= 0;
    // The two parts are shown apart: a stock of 2 with one extra reads "2+1", with the "+1" in
    // green. With no stock and one extra it reads "0+1".
    const char* format = quantityExtra_ > 0 ? "{0}<color=green>+{1}</color>" : "{0}";
    quantityText->SetText(empty ? "" : Format(format, database_->quantity(), quantityExtra_));
    if (AsRecharging(database_)) {
        // A recharging item must stay in view to show its gauge filling, so it is only dimmed. The
        // others leave the layout altogether.
        imageMaterial->SetGreyed(empty, kEmptyBrightness);
    } else {
        object().SetActive(!empty);
    }
}

void ItemTableElement::AddExtra(int value) {
    quantityExtra_ += value;
    // This also brings back a tray slot that was switched off because it was empty.
    UpdateState();
}

// Expects a count above zero, which CreateObject checks before it gives out an item. `onUseItem`
// runs after the count has dropped but before the slot is redrawn.
void ItemTableElement::UseItem() {
    if (quantityExtra_ > 0) {
        --quantityExtra_;
    } else {
        database_->SetQuantity(database_->quantity() - 1);
    }
    QuestValue::countUseItem.Add();
    Call(onUseItem);
    UpdateState();
}

void ItemTableElement::OnSelect(bool selected) {
    ObjectItem::OnSelect(selected);
    // A slot that joins the bar starts unselected, which must not put out the lights of one that is held.
    if (std::exchange(selected_, selected) != selected && database_) database_->OnItemSelected(selected);
}

// Null means that there is nothing to drag. Nothing is taken off the count here: the item carries
// UseItem as its action and runs it when it acts, so a cancelled drag costs nothing.
Object* ItemTableElement::CreateObject() {
    if (!database_ || Quantity() <= 0) return nullptr;
    auto& item = PoolingManager::Take<ItemObject>(*database_->source);
    item.action = Guarded(*this, [this] { UseItem(); });
    return &item.object();
}

// Hell fire is aimed at portraits in the interface and the other items at the field, so the drag
// has to be measured with the matching camera. The slot must have an entry.
Camera& ItemTableElement::GetCameraControl() const {
    const bool hellFire =
        database_->itemID == ItemID::hellFire || database_->itemID == ItemID::hellFirePremium;
    return CameraManager::GetCamera(hellFire ? "ui" : "main");
}

// Runs without end. It redraws the slot, waits until a charge is missing, fills the gauge over
// `timeReload` seconds and adds one charge. With several charges missing it refills them one after
// another, and a use during a refill does not restart it.
Routine ItemTableElement::IELoadItem(const ItemFreeDatabase* item) {
    item->SetQuantity(1);
    for (;;) {
        UpdateState();
        co_await Until([item] { return item->quantity() < item->max; });
        for (float left = item->timeReload; left > 0;) {
            left -= Time::delta();
            co_await NextFrame();
            // With a reload of 10 seconds and 4 left, the gauge stands at 0.6. The last frame
            // usually takes `left` below zero, hence the cap at 1.
            loader->fillAmount = std::min(1 - left / item->timeReload, 1.0f);
        }
        item->SetQuantity(item->quantity() + 1);
    }
}

void ItemTable::Setup() {
    for (const ItemDatabase* item : ResourcesData::GetItemDatabases()) {
        // Recharging items get no tray slot. The hell fire has its own, added after the loop.
        if (AsRecharging(item)) continue;
        Object& slot = kItemElementSource.Instantiate(itemElementParent);
        // Each new slot goes in front of the earlier ones, so the tray runs in reverse catalogue
        // order from the left, and the shop button stays last on the right.
        slot.SetSiblingIndex(0);
        elements_.emplace_back(slot.Require<ItemTableElement>())->Setup(item);
    }
    elements_.emplace_back(hellFireElement)->Setup(ResourcesData::GetItemDatabase(ItemID::hellFire));
    ShowItems(true);
}

ItemTableElement* ItemTable::GetItemElement(ItemID itemID) {
    for (ItemTableElement* element : Instance->elements_) {
        // A slot without an entry is passed over. The table's instance has to exist before this is
        // called.
        if (element->database() && element->database()->itemID == itemID) return element;
    }
    return nullptr;
}

void ItemTable::ShowItems(bool value) {
    itemShowing_ = value;
    // The animator follows this parameter by itself. A change made through `anim` alone would
    // leave `itemShowing_` behind, and SwapItems would then go the wrong way.
    anim->SetBool("show", value);
}

void ItemTable::SwapItems() {
    if (!lockSwap) ShowItems(!itemShowing_);
}

void ItemTable::AddItem() {
    // The board may not open, in which case nobody is told.
    if (Object* shop = GamePlay_Controller::Instance->OpenAndReturnBoard("BoardShop")) onShopOpened(*shop);
}

ItemTable& AddItemTable(Object& bar) {
    auto satchel = kit::IconButton(bar, "SwapItems", "ui/command_bar/satchel", kit::Quiet, 110)
                       .Pin(Align::BottomRight, -217, 60);
    // The table lives on the satchel button. AddTray and the lines below fill in the references
    // that its Setup reads, so they must be set before its Start runs.
    auto& table = satchel.Add<ItemTable>();
    satchel.OnClick(table, &ItemTable::SwapItems);
    AddTray(bar, table);

    auto brazier = Sockets::Add(bar, "Slot", 150, "brazier").Pin(Align::BottomRight, -86, 88);
    Object& selection = Sockets::AddSelection(brazier);
    table.hellFireElement = FillSlot(brazier, 0.72f);
    table.hellFireElement->selectObj = selection;
    table.hellFireElement->quantityText->fontSize = 42;
    kit::Widget(*table.hellFireElement->quantityText).Size(110, 52).At(Align::BottomRight, -22, 14);
    return table;
}

}  // namespace hk
