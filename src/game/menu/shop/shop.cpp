/*
 * Lays out the shop from catalogue/shop.json and mounts it as a page of the menu or as a board.
 * AddShopView puts a ribbon and cards for each section into one scrolling list; a card carries a
 * component that takes its numbers from the data row and holds references to the labels made here.
 * Texts left empty are written by that component when it starts or is shown, so the references
 * must be stored before then. The two Build functions differ in their surroundings and in how far
 * the awning hangs down.
 */
#include "game/menu/shop/shop.h"

#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"
#include "game/menu/parts/prize_widgets.h"
#include "game/menu/shop/shop_items.h"

namespace hk {
namespace {

constexpr float kShelfWidth = 1032;
constexpr Vec2 kGap{18, 18};
// Two cards and the gap between them fill a shelf: (1032 - 18) / 2 = 507.
constexpr float kHalfWidth = (kShelfWidth - kGap.x) / 2;
constexpr float kAwningHeight = 140;

// The sections above and below the crystals are about equally high, which puts those in the page's middle.
constexpr Vec2 kItemSize{kHalfWidth, 300};
constexpr Vec2 kBundleSize{kHalfWidth, 330};
// Three across with two gaps: (1032 - 2 * 18) / 3 = 332.
constexpr Vec2 kCrystalPackSize{(kShelfWidth - 2 * kGap.x) / 3, 400};
constexpr Vec2 kGemPackSize{kHalfWidth, 492};

// Callers use the pointer without a check of their own, and AddItem reads the preview from it at
// once, so an unknown id is reported here, against the entry that holds it.
const ItemDatabase* ItemOf(const Data& id) {
    const ItemDatabase* item = ResourcesData::GetItemDatabase(id.As<ItemID>());
    if (!item) id.Fail("the catalogue has no such item");
    return item;
}

/// A button named "Buy" on the item's card.
template <class Item>
kit::Widget<Button> AddBuyButton(Item& item, void (Item::*buy)(), const kit::Words& words, kit::Tone tone,
                                 Vec2 size) {
    return kit::Button(item.object(), "Buy", words, tone, size).OnClick(item, buy);
}

void AddItem(Object& grid, const Data& row) {
    // LogPurchase sends the card's name in lower case, so a new name in the data also changes what
    // a purchase is logged as.
    auto card = kit::Card(grid, kItemSize).Named(row["name"].As<std::string>());
    auto& item = card.Add<ItemShopItem>();
    item.database = ItemOf(row["item"]);
    row.Field("price", item.price);
    row.Optional("bonus", item.bonus);

    auto frame = kit::Frame(card, kit::Blue, {164, 164}).At(Align::TopLeft, 24, -24);
    item.icon = kit::Picture(frame, item.database->preview).Scale(0.68f);
    auto stock = kit::Surface(card, "pill", {164, 64}).At(Align::BottomLeft, 24, 36);
    // QuantitySetup fills this in, at the start and again when a quantity changes.
    item.quantityText = kit::Label(stock, "Quantity", {}, 30).Fill({14, 2, 14, 4});
    kit::Ink(card, "Name", item.database->itemName(), 34)
        .Size(282, 44)
        .Justify(Align::Left)
        .At(Align::TopLeft, 200, -22);
    item.describeText = kit::Paragraph(card, "Describe", {}, 26)
                            .Fill({200, 66, 24, 124})
                            .Justify(Align::TopLeft)
                            .Tint(kit::kInkSoft);
    item.priceText = kit::CaptionOf(
        AddBuyButton(item, &ItemShopItem::Buy, {}, kit::Gold, {282, 96}).At(Align::BottomRight, -24, 24));
}

void AddBundle(Object& grid, const Data& row) {
    auto card = AddPrizeCard(grid, row["name"].As<std::string>(), "green", kBundleSize);
    auto& bundle = card.Add<ItemPackShopItem>();
    kit::Glow(card, 380, kit::kCream.WithAlpha(0.6f));
    kit::Label(card, "Name", kit::Key(row["title"].As<std::string>()), 38).At(Align::Top, 0, -16);
    // The negative gap makes neighbours overlap by 16: three icons take 3 * 122 - 2 * 16 = 334 of
    // the card's 507.
    auto goods = kit::Row(card, -16).At(0, 22);
    // Both lists must grow in step, because Awake gives images[i] the avatar of databases[i]. The
    // gift icon holds the place until then.
    for (const Data& id : row["items"].Items()) {
        bundle.databases.push_back(ItemOf(id));
        bundle.images.push_back(kit::Icon(goods, "gift", 122));
    }
    auto crate = kit::Surface(card, "menu/shop/crate", {452, 120}).At(Align::Bottom, 0, 28);
    // The label and Claim use the same constant, so the card can't promise another count than it
    // hands over.
    kit::Label(crate, "Count", Text("shop_each", ItemPackShopItem::kCountOfEach), 32)
        .Size(160, 60)
        .At(-104, 0);
    AddBuyButton(bundle, &ItemPackShopItem::Buy, kit::Key("free"), kit::Go, {200, 96})
        .At(Align::Bottom, 84, 38);
}

void AddSaleBanner(Object& shelf) {
    auto card = AddPrizeCard(shelf, "SaleBanner", "red", {kShelfWidth, 200});
    // The component switches off its own object when the sale is over, so it sits on the card
    // itself and takes the whole banner with it.
    auto& banner = card.Add<CrystalBannerSale>();
    kit::Glow(card, 300, kit::kAmber).At(390, 0);
    kit::Picture(card, "menu/shop/crystals_5", {240, 220}).At(390, 10);
    // The box is tilted but the picture alone spins, so the label keeps its slant while the burst
    // turns behind it.
    auto burst = kit::Box(card, "Burst").At(-408, 4).Tilt(10);
    kit::Picture(burst, "ui/controls/burst", {190, 190}).Add<kit::Spin>();
    // A fixed text, which must agree with the factor 2 in CrystalShopItem::amount.
    kit::Label(burst, "Factor", "x2", 76).Size(130, 100).Tint(kit::kGold).Add<kit::Pulse>(0.12f);
    kit::Title(card, kit::Key("shop_sale"), 44).Size(570, 64).At(-16, 44);
    banner.timeLeft = AddTimeLeft(card, "SaleTime", "end_in").At(-16, -36);
}

VideoShopItem& AddVideoItem(Object& shelf, const Data& data) {
    auto card = AddPrizeCard(shelf, "FreeCrystals", "orange", {kShelfWidth, 190});
    auto& item = card.Add<VideoShopItem>();
    data.Field("bonus", item.bonus);
    data.Field("max", item.max);
    kit::Picture(card, "menu/prizes/theatre", {210, 160}).At(-384, 4);
    kit::Label(card, "Name", kit::Key("shop_daily_crystals"), 36).Size(340, 52).At(-90, 44);
    const kit::Captioned amount = kit::PriceTag(card, "Bonus", "crystal", {}, 60);
    amount.root.At(-90, -26);
    item.bonusText = amount.label;
    auto button =
        AddBuyButton(item, &VideoShopItem::WatchVideo, {}, kit::Purple, {390, 120}).At(Align::Right, -34, 4);
    item.buttonVideo = button;
    item.videoText = kit::CaptionOf(button);
    // Shares its place with the button and starts hidden. VideoShopItem::Setup shows one of the
    // two, depending on whether a video is left.
    item.timeLeft = AddTimeLeft(card, "VideoTime", "", 340).At(Align::Right, -60, 4).Hidden();
    return item;
}

/// The card of a pack of crystals or gems, with its heap in the light.
Object& AddPackCard(Object& grid, const Data& row, std::string_view color, Vec2 size) {
    auto card = AddPrizeCard(grid, row["name"].As<std::string>(), color, size);
    // The glow and the rays are sized from the heap, so they keep their proportion on both kinds
    // of card: a crystal card 400 high gets a heap of 240, a glow of 324 and rays of 312.
    const float heap = size.y * 0.6f;
    kit::Glow(card, heap * 1.35f, kit::kCream.WithAlpha(0.75f)).At(0, 10);
    kit::Picture(card, "ui/light/rays", Vec2{heap * 1.3f})
        .Tint(kWhite.WithAlpha(0.5f))
        .At(0, 10)
        .Add<kit::Spin>(8);
    kit::Picture(card, row["picture"].As<std::string>(), {size.x, heap}).At(0, 22).Add<Shiny>();
    return card;
}

// No price is read here: Buy hands the crystals over directly, and what varies is whether the sale
// doubles them.
void AddCrystalPack(Object& grid, const Data& row) {
    Object& card = AddPackCard(grid, row, "blue", kCrystalPackSize);
    auto& pack = card.Add<CrystalShopItem>();
    row.Field("bonus", pack.bonus);
    auto amounts = kit::Row(card, 14).At(Align::Top, 0, -14);
    pack.bonusOldText = kit::Label(amounts, "OldBonus", {}, 34).Tint(kit::kMuted);
    // The stroke is a child of the old amount, so it disappears with that label outside the sale.
    // The negative padding lets it stick out by 4 on either side of the number.
    auto stroke = kit::Surface(pack.bonusOldText->object(), "rounded", {})
                      .Fill({-4, 22, -4, 19})
                      .Tint(kit::kBad)
                      .Tilt(10);
    stroke->borderScale = 0.1f;
    pack.bonusText = kit::Label(amounts, "Bonus", {}, 54);
    AddBuyButton(pack, &CrystalShopItem::Buy, kit::Key("free"), kit::Go, {280, 100}).At(Align::Bottom, 0, 28);
}

GemShopItem& AddGemPack(Object& grid, const Data& row) {
    Object& card = AddPackCard(grid, row, "purple", kGemPackSize);
    auto& pack = card.Add<GemShopItem>();
    row.Field("bonus", pack.bonus);
    row.Field("price", pack.price);
    // GemShopItem::Start divides by the first pack's price. A zero there would give an infinite
    // rate, which can't be converted to an int.
    if (pack.price <= 0) row["price"].Fail("a pack of gems needs a price");
    auto amounts = kit::Row(card, 12).At(Align::Top, 0, -18);
    pack.bonusText = kit::Label(amounts, "Bonus", {}, 60);
    pack.bonusExtraText = kit::Label(amounts, "ExtraBonus", {}, 42).Tint(kit::kGood);
    pack.priceText = kit::CaptionOf(
        AddBuyButton(pack, &GemShopItem::Buy, {}, kit::Gold, {340, 112}).At(Align::Bottom, 0, 32));
    return pack;
}

void AddItemSection(Object& shelf, const Data& shop) {
    kit::Ribbon(shelf, kit::Key("shop_items"), 720, kit::Go);
    auto items = kit::Grid(shelf, kItemSize, 2, kGap);
    for (const Data& row : shop["items"].Items()) AddItem(items, row);
    auto bundles = kit::Grid(shelf, kBundleSize, 2, kGap);
    for (const Data& row : shop["bundles"].Items()) AddBundle(bundles, row);
}

void AddCrystalSection(Object& shelf, const Data& shop, ShopView& view) {
    kit::Ribbon(shelf, kit::Key("shop_crystals"), 720, kit::Blue);
    AddSaleBanner(shelf);
    // ShopView::HasVideo goes through this reference, so it must be set before the menu first asks
    // whether the shop wants attention.
    view.videoItem = AddVideoItem(shelf, shop["video"]);
    auto packs = kit::Grid(shelf, kCrystalPackSize, 3, kGap);
    for (const Data& row : shop["crystalPacks"].Items()) AddCrystalPack(packs, row);
}

/// The first pack sets the rate that the others are compared with.
void AddGemSection(Object& shelf, const Data& shop) {
    kit::Ribbon(shelf, kit::Key("shop_gems"), 720, kit::Purple);
    auto packs = kit::Grid(shelf, kGemPackSize, 2, kGap);
    GemShopItem* smallest = nullptr;
    for (const Data& row : shop["gemPacks"].Items()) {
        GemShopItem& pack = AddGemPack(packs, row);
        // Assigned before `smallest` is set, so the first pack gets null and shows its bonus
        // plain. Each later pack is compared with the first, not with its neighbour.
        pack.itemBase = smallest;
        if (!smallest) smallest = &pack;
    }
    kit::Label(shelf, "NoPayments", kit::Key("shop_no_payments"), 32).Size(kShelfWidth, 70).Tint(kit::kMuted);
}

/// Fills `room` with the shelves, under an awning that hangs `awningDrop` into it.
ShopView& AddShopView(Object& room, float awningDrop) {
    const kit::ScrollList list = kit::List(room, "ShopView", {}, Axis::Vertical, kGap.y);
    list.view.Fill();
    // The first ribbon starts 10 below the awning's edge: at 100 on the tab and at 130 on the
    // board.
    list.content.Pad({.top = awningDrop + 10, .bottom = 30});
    auto& view = list.view.Add<ShopView>();
    view.scrollRect = list.view->Require<ScrollRectFixed>();
    // The lambda holds `list` and `view` by reference, so it must not outlive this call. The order
    // of the sections matters too: ViewItem, ViewCrystal and ViewGem scroll to the top, middle and
    // bottom.
    ReadData("catalogue/shop.json", [&](const Data& shop) {
        AddItemSection(list.content, shop);
        AddCrystalSection(list.content, shop, view);
        AddGemSection(list.content, shop);
    });
    // Added after the list so that cards scroll beneath it. The part that doesn't hang into the
    // room lies above its edge: with a drop of 90 the top is at 90 - 140 = -50. It ignores
    // touches, so a drag that begins on it still reaches the list.
    kit::Box(room, "Awning")
        .Dock(Align::Top, kAwningHeight, {.top = awningDrop - kAwningHeight})
        .Add<Image>("menu/shop/awning", Image::Mode::Tile)
        .raycastTarget = false;
    return view;
}

}  // namespace

bool ShopView::HasVideo() const {
    return videoItem->activate();
}

// The height is a fraction of the scroll range, with 1 at the top and 0 at the bottom, so it stays
// valid when rows are added to the data.
void ShopView::ScrollTo(float height) {
    constexpr float kDelaySeconds = 0.2f;
    scrollRect->SetPosition({0, height}, kDelaySeconds);
}

void BuildTabShop(Object& page) {
    AddPageBackground(page);
    page.Add<TabShop>().shopView = AddShopView(page, 90);
}

void BuildBoardShop(Object& root) {
    auto room = kit::FullScreen(root, kit::Key("tab_shop"));
    root.Add<BoardShop>().shopView = AddShopView(room, 120);
    // Added after the view so that the balances lie over the awning, which hangs lower here than
    // on the tab: 120 against 90.
    auto balances = kit::Row(room, 60).At(Align::Top, 0, -4);
    AddBoardBalance(balances, GiftKind::gem);
    AddBoardBalance(balances, GiftKind::crystal);
}

}  // namespace hk
