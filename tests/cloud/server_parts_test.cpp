/*
 * Checks two parts of the server without a socket: how connections are admitted for each client
 * address and in all, and how bytes are lent from a shared budget and come back.
 */
#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include "cloud/server/admission.h"
#include "cloud/server/budget.h"

namespace hk::cloud {
namespace {

// Goes through the parser, so that the tests name addresses as text and compare the keys made of
// them.
std::uint64_t ClientAt(const char* address) {
    return ClientOf(boost::asio::ip::make_address(address));
}

TEST(Admission, HoldsEachClientToItsShareAndAllToTheCap) {
    // A share of 2 and a cap of 3: anna's third is over her share, bert's first fills the cap, and
    // a third client then finds no room until anna leaves.
    Admission admission(2, 3);
    const std::uint64_t anna = ClientAt("127.0.0.2");
    const std::uint64_t bert = ClientAt("::ffff:127.0.0.3");
    EXPECT_EQ(admission.Admit(anna), std::nullopt);
    EXPECT_EQ(admission.Admit(anna), std::nullopt);
    EXPECT_EQ(admission.Admit(anna), Refused::Share);
    EXPECT_EQ(admission.Admit(bert), std::nullopt);
    EXPECT_EQ(admission.Admit(ClientAt("127.0.0.4")), Refused::Cap);
    admission.Leave(anna);
    EXPECT_EQ(admission.Admit(ClientAt("127.0.0.4")), std::nullopt);
    EXPECT_EQ(admission.connections(), 3);

    // A share of 0 sets no limit for a client, so only the cap of 10 stops anna.
    Admission proxied(0, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(proxied.Admit(anna), std::nullopt);
    EXPECT_EQ(proxied.Admit(anna), Refused::Cap);
}

TEST(Admission, KnowsAnIpv6HostByItsPrefixAndApartFromIpv4) {
    EXPECT_EQ(ClientAt("2001:db8:1:2::5"), ClientAt("2001:db8:1:2:ffff::9"));
    EXPECT_NE(ClientAt("2001:db8:1:2::5"), ClientAt("2001:db8:1:3::5"));
    EXPECT_EQ(ClientAt("::ffff:10.0.0.1"), ClientAt("10.0.0.1"));
    EXPECT_NE(ClientAt("::a00:1"), ClientAt("10.0.0.1"));
}

TEST(Budget, LeavesRoomForAnswersAndTakesNothingForWhatFitsInARead) {
    constexpr std::size_t kLarge = 100 * 1024;
    Budget budget(4 * kLarge);
    std::vector<Budget::Hold> held;
    for (int i = 0; i < 3; ++i) held.push_back(*budget.Take(Budget::Use::Body, kLarge));
    EXPECT_FALSE(budget.Take(Budget::Use::Body, kLarge)) << "bodies take three quarters at most";
    EXPECT_TRUE(budget.Take(Budget::Use::Body, Budget::kOwnBytes)) << "a small body needs none of it";
    auto answer = budget.Take(Budget::Use::Answer, kLarge);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(budget.Take(Budget::Use::Answer, Budget::kOwnBytes + 1));
    EXPECT_TRUE(budget.Take(Budget::Use::Answer, Budget::kOwnBytes)) << "nor a small answer";

    held.clear();
    EXPECT_EQ(budget.used(), kLarge) << "a hold gives its bytes back as it goes";
    // `answer` still holds an emptied `Hold` after the move; destroying that must not return the
    // bytes a second time.
    Budget::Hold moved = std::move(*answer);
    answer.reset();
    EXPECT_EQ(budget.used(), kLarge) << "and only once";
}

}  // namespace
}  // namespace hk::cloud
