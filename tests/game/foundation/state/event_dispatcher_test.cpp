/*
 * Posts one event and reads the order of calls from a string to which each listener adds its
 * letter. The fixture clears the string before every post, so a result belongs to that post alone.
 */
#include "game/foundation/state/event_dispatcher.h"

#include "support/game_test.h"

namespace hk {
namespace {

using namespace EventDispatcher;

class EventDispatcherTest : public GameTest {
protected:
    void Listen(Referable& owner, char name) {
        AddEvent(EventID::GoldChanged, owner, [this, name] { heard_ += name; });
    }

    std::string Post() {
        heard_.clear();
        PostEvent(EventID::GoldChanged);
        return heard_;
    }

private:
    std::string heard_;
};

TEST_F(EventDispatcherTest, CallsInOrderAndRemovesAnOwnersLastListener) {
    Referable a, b;
    Listen(a, '1');
    Listen(b, '2');
    Listen(a, '3');
    EXPECT_EQ(Post(), "123");
    // Owner a has listeners 1 and 3, and only the later one goes. The removal for b names another
    // event, so 2 stays.
    RemoveEvent(EventID::GoldChanged, a);
    RemoveEvent(EventID::WaveChanged, b);
    EXPECT_EQ(Post(), "12");
}

TEST_F(EventDispatcherTest, ChangesDuringAPostCountFromTheNext) {
    Referable changer, removed, added;
    AddEvent(EventID::GoldChanged, changer, [&] {
        // The listener removes itself and another while the post is running. The other is still
        // called this time, and the added one waits for the next post, which gives "r" and then
        // "a".
        RemoveEvent(EventID::GoldChanged, changer);
        RemoveEvent(EventID::GoldChanged, removed);
        Listen(added, 'a');
    });
    Listen(removed, 'r');
    EXPECT_EQ(Post(), "r");
    EXPECT_EQ(Post(), "a");
}

TEST_F(EventDispatcherTest, ASceneChangeForgetsEvenPersistentListenersButNotTheNewScenes) {
    Listen(world().persistent(), 'p');
    // Old listeners are dropped before the new scene is built, so what it registers while building
    // survives.
    ChangeScene([&](Object& scene) { Listen(scene, 'n'); });
    EXPECT_EQ(Post(), "n");
}

}  // namespace
}  // namespace hk
