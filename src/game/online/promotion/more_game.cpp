/*
 * Runs a carousel of promotion banners from a list in the cloud. Each time it is shown, it
 * downloads the list, makes or reuses a banner for each link up to a limit, and lets each banner
 * fetch its own picture. Meanwhile a routine turns the pages at random. Without a list address, or
 * when the list cannot be fetched, the carousel hides itself.
 */
#include "game/online/promotion/more_game.h"

#include "game/foundation/services/link.h"
#include "game/foundation/state/json_parse.h"
#include "game/online/downloader.h"
#include "game/online/promotion/scroll_rect_snap.h"
#include "platform/services.h"

namespace hk::moreGame {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LinkStruct, title, imageUrl, storeLink)

namespace {

/// Each one costs a download and a texture.
constexpr std::size_t kMostBanners = 12;
constexpr int kShortestRest = 4;
constexpr int kLongestRest = 5;

/// Switches an object back on whenever its own object is shown.
class ShowAgain final : public Component {
public:
    explicit ShowAgain(Object& target) : target_(target) {}

private:
    // This has to sit on another object than the target, since a hidden target gets no `OnEnable`
    // of its own.
    void OnEnable() override { target_->SetActive(true); }

    Ref<Object> target_;
};

Object& AddSpinner(Object& parent) {
    auto spinner = kit::Picture(parent, "ui/controls/spinner", {110, 110}).Named("Loading");
    spinner.Add<kit::Spin>(280);
    return spinner;
}

void BuildBanner(Object& root, Vec2 size) {
    RectTransform::Of(root).SetSize(size);
    auto& banner = root.Add<BannerItem>();
    banner.image = kit::Box(root, "BannerPicture").Fill().Add<Image>(nullptr, Image::Mode::Cover);
    banner.loading = AddSpinner(root);
    auto plaque = kit::Surface(root, "pill", {size.x / 2, 64}).At(Align::BottomLeft, 12, 12);
    banner.titleText = kit::Label(plaque, "BannerTitle", {}, 34).Fill({22, 0, 22, 2});
    // Titles come from the downloaded list, so any markup in them is shown as plain text.
    banner.titleText->richText = false;
    kit::Tappable(root).OnClick(banner, &BannerItem::Select)->pressedScale = 0.98f;
    kit::IconButton(root, "HideBanners", "close", kit::Quiet, 72)
        .At(Align::TopRight, -10, -10)
        .OnClick(banner, &BannerItem::Exit);
}

void BuildNode(Object& root) {
    RectTransform::Of(root).SetSize({28, 28});
    root.Add<Image>("ui/controls/page_off").raycastTarget = false;
    kit::Picture(root, "ui/controls/page_on", {32, 32}).Named("Mark");
}

}  // namespace

// Text that cannot be parsed gives an empty list, so callers need no case for errors.
std::vector<LinkStruct> ReadLinks(std::string_view json) {
    return JsonParse::FromJson<std::vector<LinkStruct>>(json).value_or(std::vector<LinkStruct>{});
}

void BannerItem::Setup(const LinkStruct& link) {
    LoadImage(link.imageUrl);
    storeLink_ = link.storeLink;
    titleText->SetText(link.title);
}

void BannerItem::Select() const {
    // The link comes from the downloaded list too, and anything but a web address is ignored.
    if (platform::IsWebUrl(storeLink_)) Link::Open(storeLink_);
}

// Closes the whole carousel, not just this banner.
void BannerItem::Exit() const {
    object().GetInParent<HolvaneMoreGame>()->object().SetActive(false);
}

void BannerItem::LoadImage(const std::string& url) {
    image->object().SetActive(false);
    loading->SetActive(true);
    // A banner may be set up again while its last picture is still on the way; that download is
    // stopped so that it cannot replace the new one.
    download_.Stop();
    download_ =
        Downloader::Download(url, {}, Guarded(*this, std::bind_front(&BannerItem::OnImageLoaded, this)));
}

void BannerItem::OnImageLoaded(const platform::HttpResponse* response) {
    Bitmap picture = response ? Bitmap::Decode(response->body) : Bitmap{};
    // After a failed download or an unreadable picture the spinner stays in the picture's place.
    if (picture.empty()) return;
    // The size is read before the bitmap is moved away. A picture of 600 by 300 gets bounds from
    // (-300, -150) to (300, 150), centred on the origin.
    const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
    texture_ = std::make_unique<Texture>(std::move(picture));
    // The sprite only points to the texture, which the banner owns, so it must be set anew
    // whenever `texture_` is replaced.
    sprite_.texture = texture_.get();
    sprite_.bounds = {-half, half};
    image->sprite = &sprite_;
    image->object().SetActive(true);
    loading->SetActive(false);
}

void HolvaneMoreGame::Awake() {
    // Done here and not in `OnEnable`, which would add another listener at each showing.
    snap->onPageSelected.Add(*this, &HolvaneMoreGame::OnPageSelected);
}

void HolvaneMoreGame::OnEnable() {
    LoadSettings();
    AutoSlide();
}

void HolvaneMoreGame::LoadSettings() {
    const std::string& url = platform::Services::Get().settings().promotionListUrl;
    if (url.empty()) return object().SetActive(false);
    // Hides the banners of the last list before the pages are counted again. `Setup` relies on
    // this: it switches on only those it needs, so any surplus stays hidden.
    for (Object* banner : bannerItemObjs_) banner->SetActive(false);
    snap->LoadPages();
    loadSettings_.Stop();
    loadingObj->SetActive(true);
    loadSettings_ = Downloader::Download(
        url, {}, Guarded(*this, std::bind_front(&HolvaneMoreGame::OnSettingLoaded, this)));
}

void HolvaneMoreGame::OnSettingLoaded(const platform::HttpResponse* response) {
    loadingObj->SetActive(false);
    // The carousel may have been closed while the list was on its way. The next showing asks for
    // it again.
    if (!object().activeInHierarchy()) return;
    if (!response) return object().SetActive(false);
    Setup(ReadLinks(response->body));
}

void HolvaneMoreGame::Setup(const std::vector<LinkStruct>& links) {
    for (std::size_t i = 0; i < std::min(links.size(), kMostBanners); ++i) {
        // Banners are kept and reused. If 3 exist and 5 links arrive, the first 3 are filled again
        // and 2 are added.
        if (i == bannerItemObjs_.size())
            bannerItemObjs_.emplace_back(bannerItemParent->AddChild("Banner", bannerItemSource));
        bannerItemObjs_[i]->SetActive(true);
        bannerItemObjs_[i]->Require<BannerItem>().Setup(links[i]);
    }
    // Comes after the loop, so that the pages match the banners now shown.
    snap->LoadPages();
}

void HolvaneMoreGame::AutoSlide() {
    // Ends the running routine first, or two of them would turn the pages at once.
    autoSlide_.Stop();
    autoSlide_ = StartRoutine(IEAutoSlide());
}

Routine HolvaneMoreGame::IEAutoSlide() {
    while (true) {
        // The upper bound is exclusive, hence the + 1: the rest is 4 or 5 seconds.
        co_await Seconds(static_cast<float>(Random::Range(kShortestRest, kLongestRest + 1)));
        const int index = snap->indexCurrent();
        // A coin decides the direction, and the ends overrule it. With 3 pages, index 0 goes
        // forwards and index 2 backwards whichever way it falls; only index 1 is left to chance.
        const bool backwards = Random::Range(0, 2) == 0 ? index > 0 : index >= snap->pageCount() - 1;
        backwards ? snap->Previos() : snap->Next();
    }
}

kit::Widget<HolvaneMoreGame> AddCarousel(Object& parent, Vec2 size) {
    constexpr float kRim = 12;
    auto panel = kit::Inset(parent, size).Named("Carousel");
    // `Exit` hides only the panel, so the parent brings it back the next time it is shown itself.
    parent.Add<ShowAgain>(panel);
    auto& carousel = panel.Add<HolvaneMoreGame>();
    const Vec2 bannerSize = size - 2 * kRim;
    // The size is captured by value, as banners are built later, when the links have arrived.
    carousel.bannerItemSource = [bannerSize](Object& root) { BuildBanner(root, bannerSize); };
    carousel.loadingObj = AddSpinner(panel);

    auto view = kit::Box(panel, "BannerView", bannerSize);
    view.Add<RectClip>();
    auto& snap = view.Add<ScrollRectSnap>();
    snap.intensity = 4;
    // The row that the snap scrolls is also the one that receives the banners, so each banner
    // becomes a page.
    snap.content = carousel.bannerItemParent =
        kit::Row(view, kRim).Size(bannerSize.x, bannerSize.y).Justify(Align::Left);
    carousel.snap = snap;
    kit::Row(view, 8).Named("PageDots").At(Align::BottomRight, -20, 28).Add<PageNode>().nodeSource =
        BuildNode;
    return carousel;
}

}  // namespace hk::moreGame
