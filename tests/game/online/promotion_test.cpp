/*
 * Tests the promotion carousel and the downloader over real HTTP, with a server that runs on its
 * own thread inside the test. The fixture registers the replies, starts the server and builds a
 * hidden carousel. A test then calls Show with the address of a list, which makes the carousel
 * load it, and looks at the banners, the page index or the link opened last.
 */
#include <thread>

#include <httplib.h>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "game/online/downloader.h"
#include "game/online/online_test.h"
#include "game/online/promotion/more_game.h"
#include "game/online/promotion/scroll_rect_snap.h"

namespace hk::moreGame {
namespace {

/// A web server on loopback, and a carousel that is not shown yet.
class PromotionTest : public OnlineTest {
protected:
    PromotionTest() {
        Serve("/picture", Assets::ReadText(Assets::List("art/pictures", ".png").at(0)));
        Serve("/garbage", "no picture");
        Serve("/empty", "");
        Serve("/page", "<html><!DOCTYPE html>");
        // One byte more than a request accepts by default, so this reply is the smallest that is
        // too long.
        Serve("/huge", std::string(platform::HttpRequest{}.maxBytes + 1, 'x'));
        // Three games, each for one case: a good picture with a web link, a picture that does not
        // decode with a file link, and a good picture without a link.
        Serve("/three", "[" + Game("/picture", "https://example.com/a") + "," +
                            Game("/garbage", "file:///etc/passwd") + "," + Game("/picture", "") + "]");
        Serve("/one", "[" + Game("/garbage", "") + "]");
        server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            response.status = request.get_param_value("word") == "a&b" ? 200 : 400;
        });
        server_.set_keep_alive_max_count(1);  // or stopping it waits for the idle connections
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();

        Downloader::CreateInstance();
        holder = kit::Box(Find("Hud"), "Holder").Hidden();
        carousel = AddCarousel(*holder, {800, 300});
    }
    ~PromotionTest() override {
        server_.stop();
        // The join has to follow the stop, which ends the listening loop; destroying a thread that
        // is still joinable would end the whole program.
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", port_, path);
    }
    void Show(const std::string& listUrl) {
        services().settings().promotionListUrl = listUrl;
        // Switching off first makes this a new showing even when the carousel is already visible,
        // so that it loads the list at the new address.
        holder->SetActive(false);
        holder->SetActive(true);
        Wait(2);
    }
    BannerItem& Banner(int index) { return carousel->bannerItemParent->child(index).Require<BannerItem>(); }
    // Drags from the middle of the screen by a share of its width, to the left if negative. The
    // finger arrives in frame 10, and frames 11 and 12 repeat that point, so it rests before it is
    // lifted.
    void Swipe(float share) {
        const Vec2 from = Screen::rect().center();
        Input::Push(TouchInput{TouchInput::Action::Down, from});
        const Vec2 to = from + Vec2{share * Screen::size().x, 0};
        for (int frame = 1; frame <= 12; ++frame) {
            Step();
            Input::Push(TouchInput{TouchInput::Action::Move, Lerp(from, to, std::min(frame / 10.0f, 1.0f))});
        }
        Input::Push(TouchInput{TouchInput::Action::Up, to});
        Step(2);
    }

    Ref<Object> holder;
    Ref<HolvaneMoreGame> carousel;

private:
    void Serve(const char* path, std::string body) {
        // The handler keeps its own copy of the body, because it runs on the server's thread long
        // after Serve has returned.
        server_.Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
    }
    std::string Game(const char* picture, const char* link) const {
        return fmt::format(R"({{"title":"A game","imageUrl":"{}","storeLink":"{}"}})", Url(picture), link);
    }

    httplib::Server server_;
    // Has to stay below server_, since members are initialised in the order of their declaration.
    // The port is then known before the constructor's body puts it into the picture addresses.
    int port_ = server_.bind_to_any_port("127.0.0.1");
    std::thread thread_;
};

TEST_F(PromotionTest, HidesWithoutAListAndTriesAgainAtTheNextShowing) {
    for (const std::string& url : {std::string(), Url("/missing"), Url("/empty"), Url("/page"), Url("/huge"),
                                   std::string("file:///etc/passwd")}) {
        Show(url);
        EXPECT_FALSE(IsShown("Carousel")) << url;
    }
    // The one game in this list has a picture that does not decode, and its banner is shown all
    // the same.
    Show(Url("/one"));
    EXPECT_TRUE(IsShown("Banner"));
}

TEST_F(PromotionTest, SlidesSwipesAndForgetsTheOldListOnAReload) {
    Show(Url("/three"));
    const ScrollRectSnap& snap = *carousel->snap;
    EXPECT_EQ(snap.pageCount(), 3);
    EXPECT_TRUE(Banner(0).image->activeAndEnabled());
    EXPECT_TRUE(Banner(1).loading->activeSelf()) << "its picture does not decode";

    Wait(3.5f);
    EXPECT_EQ(snap.indexCurrent(), 1);
    // A drag of a twentieth of the width falls back to the same page, while a quarter of the width
    // turns it.
    Swipe(-0.05f);
    EXPECT_EQ(snap.indexCurrent(), 1);
    Swipe(-0.25f);
    Wait(2);
    EXPECT_EQ(snap.indexCurrent(), 2);
    EXPECT_NEAR(Banner(2).position().x, carousel->position().x, 0.001f);

    Show(Url("/one"));
    EXPECT_EQ(snap.indexCurrent(), 0);
    EXPECT_NEAR(Banner(0).position().x, carousel->position().x, 0.001f);
    EXPECT_FALSE(Banner(0).image->activeAndEnabled());
}

TEST_F(PromotionTest, OpensOnlyWebLinks) {
    Show(Url("/three"));
    Banner(1).Select();
    EXPECT_EQ(services().desktop().lastUrl(), "");
    Banner(0).Select();
    EXPECT_EQ(services().desktop().lastUrl(), "https://example.com/a");
}

TEST_F(PromotionTest, AnUploadAnswersWhetherItSucceeded) {
    const auto upload = [this](std::string word) {
        return Await<bool>([&](auto done) { Downloader::Upload(Url("/form"), {{"word", word}}, done); });
    };
    // The ampersand has to be escaped on its way: sent raw, the form would read as word=a, and the
    // server would answer 400.
    EXPECT_TRUE(upload("a&b"));
    EXPECT_FALSE(upload("other"));
}

}  // namespace
}  // namespace hk::moreGame
