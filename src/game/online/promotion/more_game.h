#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "game/foundation/kit/kit.h"

namespace hk::platform {
struct HttpResponse;
}

/// The carousel of the maker's other games.
namespace hk::moreGame {

class ScrollRectSnap;

/// One promoted game, as the list on the web has it.
struct LinkStruct {
    std::string title;
    std::string imageUrl;
    std::string storeLink;
};

/// The list as the web has it; empty when it is malformed.
std::vector<LinkStruct> ReadLinks(std::string_view json);

/// One game's banner. It shows its indicator for as long as it has no picture.
class BannerItem final : public Component {
public:
    Ref<Image> image;
    Ref<Label> titleText;
    Ref<Object> loading;

    void Setup(const LinkStruct& link);
    /// Opens the game's page, if its address is a web link.
    void Select() const;
    /// Hides the carousel.
    void Exit() const;

private:
    void LoadImage(const std::string& url);
    void OnImageLoaded(const platform::HttpResponse* response);

    std::string storeLink_;
    RoutineHandle download_;
    std::unique_ptr<Texture> texture_;
    Sprite sprite_;
};

/// Downloads the list of games whenever it is shown, and slides through their banners. Without a list it
/// hides itself until it is shown again.
class HolvaneMoreGame final : public Component {
public:
    Builder bannerItemSource;
    Ref<Object> bannerItemParent;
    Ref<Object> loadingObj;
    Ref<ScrollRectSnap> snap;

private:
    void Awake() override;
    void OnEnable() override;

    void LoadSettings();
    void OnSettingLoaded(const platform::HttpResponse* response);
    void Setup(const std::vector<LinkStruct>& links);
    void OnPageSelected() { AutoSlide(); }
    void AutoSlide();
    Routine IEAutoSlide();

    std::vector<Ref<Object>> bannerItemObjs_;
    RoutineHandle loadSettings_;
    RoutineHandle autoSlide_;
};

/// It comes back with its parent's next showing after it has hidden itself.
kit::Widget<HolvaneMoreGame> AddCarousel(Object& parent, Vec2 size);

}  // namespace hk::moreGame
