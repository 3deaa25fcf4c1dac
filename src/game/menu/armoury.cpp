/*
 * Builds a page of tab buttons over scrolling lists, where a button and its list share one index
 * in `buttonTabs` and `tabs`. `BuildArmoury` puts up empty lists; each sub-page fills its `rows`
 * in its own `Start` from the databases in `ResourcesData`. An item's row may also carry a stock
 * tag, which an event keeps current.
 */
#include "game/menu/armoury.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

constexpr float kTabsHeight = 160;

/// A picture, and beside it a name over a description.
void FillEntry(Object& row, std::string_view picture, kit::Tone tone, const std::string& name,
               const std::string& describe) {
    auto plate = kit::Panel(row, {}).Fill();
    kit::Picture(kit::Frame(plate, tone, {160, 160}).At(Align::Left, 22, 2), picture, {132, 132});
    // The left inset of 204 clears the picture frame, which spans 22 to 182. The right inset of
    // 190 clears the stock tag, which covers 26 to 166 from that edge.
    kit::Label(plate, "Name", name, 40)
        .Dock(Align::Top, 54, {204, 20, 190, 0})
        .Justify(Align::Left)
        .Tint(kit::kGold);
    kit::Paragraph(plate, "Describe", describe, 32).Fill({204, 74, 30, 24}).Justify(Align::Left);
}

void AddEntry(Object& rows, std::string name, const Builder& fill) {
    rows.AddChild(std::move(name), [&fill](Object& row) {
        RectTransform::Of(row).SetSize({1020, 204});
        fill(row);
    });
}

void AddStock(Object& row, const ItemDatabase& item) {
    const kit::Captioned tag = kit::Tag(row, Format("Stock_{0}", item.itemID), {}, kit::Blue, {140, 56});
    tag.root.At(Align::TopRight, -26, -20);
    Label& label = *tag.label;
    // Holds the label and the item by reference, so both must exist for as long as the event can
    // call it.
    const auto show = [&label, &item] { label.SetText(Format("x{0}", item.quantity())); };
    show();
    EventDispatcher::AddEvent(EventID::ItemQuantityChanged, label, show);
}

template <class SubPage>
void AddSubPage(TabUpgrade& page, Object& buttons, const std::string& name, const char* captionKey) {
    // Read before either vector grows, so the first sub-page gets 0 and the second 1. Both vectors
    // must gain one entry per call, or buttons would light up for the wrong list.
    const int index = static_cast<int>(page.tabs.size());
    auto button = kit::Surface(buttons, "ui/buttons/tab_off", {500, 112}).Named("Show" + name);
    kit::Label(button, "Caption", kit::Key(captionKey), 44).Fill({22, 6, 22, 14});
    kit::Tappable(button).OnClick(page, [&page, index] { page.SelectTab(index); });
    auto& picture =
        button.Add<ImageUI>(std::vector<std::string_view>{"ui/buttons/tab_off", "ui/buttons/tab_on"});
    picture.updateImage = false;
    page.buttonTabs.emplace_back(picture);

    const kit::ScrollList list = kit::List(page.object(), name, {}, Axis::Vertical, 12);
    // The tab buttons end at 144, being 112 high and 32 from the top, so a list that begins at 160
    // stays clear of them.
    list.view.Fill({.top = kTabsHeight}).Add<SubPage>().rows = list.content.Pad({0, 4, 0, 50});
    page.tabs.push_back(list.view);
}

}  // namespace

void TabUpgrade::SelectTab(int index) {
    // Sets every tab and not just the two that change, so one is active whatever was shown before.
    // An index out of range would hide them all.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->SetActive(i == index);
        buttonTabs[i]->SetIndex(i == index ? 1 : 0);
    }
}

void TabItem::Start() {
    for (const ItemDatabase* item : ResourcesData::GetItemDatabases()) {
        AddEntry(*rows, Format("Item_{0}", item->itemID), [item](Object& row) {
            FillEntry(row, item->avatar, kit::Blue, item->itemName(), item->describe());
            const bool recharges = dynamic_cast<const ItemFreeDatabase*>(item) != nullptr;
            if (!recharges) AddStock(row, *item);
        });
    }
}

void TabCard::Start() {
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
        AddEntry(*rows, Format("Talent_{0}", talent->talentID), [talent](Object& row) {
            FillEntry(row, talent->icon, talent->isTower ? kit::Gold : kit::Purple, talent->talentName(),
                      talent->talentDescribe());
        });
    }
}

void BuildArmoury(Object& page) {
    auto& armoury = page.Add<TabUpgrade>();
    AddPageBackground(page);
    auto buttons = kit::Row(page, 16).At(Align::Top, 0, -32);
    // The order of these calls sets the indexes, and so makes the items the sub-page that
    // `OnBegin` selects.
    AddSubPage<TabItem>(armoury, buttons, "Items", "armoury_items");
    AddSubPage<TabCard>(armoury, buttons, "Talents", "armoury_talents");
}

}  // namespace hk
