/*
 * Plays the tournament from submitted results through the end of a season to the paid reward, with
 * the real board and popups on the embedded cloud. Most tests store results as several players,
 * move the clock past the season's end and open the board, and it is this opening that rolls the
 * season over and lists the winners under playerTops. A claim then removes the player's place
 * there and grants gems. ClaimsGoAstray can be put in front of the cloud to lose a claim on its
 * way out or its answer on the way back.
 */
#include <gmock/gmock.h>

#include "cloud/seasons.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/online/online_test.h"
#include "game/online/profile/profile_boards.h"
#include "game/online/profile/profile_table.h"
#include "game/online/tournament/board_tournament.h"
#include "game/online/tournament/reward_boards.h"
#include "game/online/tournament/tournament_api.h"
#include "game/online/tournament/tournament_tab.h"
#include "game/scenes/game.h"

namespace hk {
namespace {

using enum TournamentType;
// Followed by a player's id it names that player's result, and a further part such as anna/wave
// reads a single field of it.
constexpr const char* kResults = "Tournament/normal/playerDatas/";

/// Stands between the game and its cloud, and fails claims there: before they reach the cloud, or after
/// the cloud has carried them out, as a cut connection does.
class ClaimsGoAstray final : public platform::CloudClient {
public:
    enum class Fate { answered, unsent, unanswered };

    explicit ClaimsGoAstray(std::unique_ptr<CloudClient> cloud) : cloud_(std::move(cloud)) {}

    platform::CloudTask Send(const cloud::Request& request) override {
        // A claim is recognised by its operation alone, so a Remove sent for another purpose would
        // meet the same fate.
        const bool claim = request.operation == cloud::Operation::Remove;
        if (!claim || fate == Fate::answered) return cloud_->Send(request);
        // The cloud carries out the removal and its answer is dropped, so the place is gone
        // although the game is told that the cloud was unavailable.
        if (fate == Fate::unanswered) cloud_->Send(request).answer();
        return platform::CloudTask(cloud::Answer{cloud::Status::Unavailable, "no answer"});
    }

    // Read anew at each Send, so a test can change it between two claims; until then requests pass
    // through untouched.
    Fate fate = Fate::answered;

private:
    std::unique_ptr<CloudClient> cloud_;
};

class TournamentTest : public OnlineTest {
protected:
    TournamentTest() { BuildScene(); }

    // Kept apart from the constructor because a test that kills the game has to build the scene a
    // second time.
    void BuildScene() {
        RegisterTemplates();
        ChangeScene([](Object& root) {
            const Common common = BuildCommon(root);
            common.AddBoard("BoardTournament", BuildBoardTournament);
            common.AddPopup("PopupProfilePlayer", BuildPopupProfilePlayer);
        });
    }
    /// Has the claims of the game that runs now meet that fate.
    ClaimsGoAstray& Astray() {
        // The cloud in use is first taken out and handed to the wrapper, which then takes its
        // place. The reference stays good after the move, since moving a unique_ptr leaves the
        // object where it is; it lasts as long as the services keep this wrapper.
        auto between = std::make_unique<ClaimsGoAstray>(services().ReplaceCloud({}));
        ClaimsGoAstray& astray = *between;
        services().ReplaceCloud(std::move(between));
        return astray;
    }
    /// Claims, and answers the notice shown, or else the gems granted once the reward popup has closed.
    std::string Claim() {
        tab().ClaimReward();
        Wait(1);
        // Every refusal ends in the notice, so without one the reward popup must be there, and
        // Find is left to fail if it is not.
        if (IsShown("PopupNotice")) {
            const std::string notice = MessageOf("PopupNotice");
            Click("PopupNotice", "Ok");
            Step();
            return notice;
        }
        Find("PopupRewarded").SetActive(false);
        Step();
        // This is the player's whole balance, not the gain from this claim, so a second paid claim
        // in one test shows the sum of both.
        return fmt::format("{} gems", GameDatas::Gem());
    }

    void StoreResult(const std::string& id, int wave) {
        Store(kResults, id, fmt::format(R"({{"playerName":"{}","wave":{}}})", id, wave));
    }
    bool Submit(int wave, int minutes) {
        const auto result = PlayerRankStruct::GetMine(wave, TimeSpan::FromMinutes(minutes));
        return Await<bool>([&](auto done) { TournamentAPI::UploadMineData(result, normal, done); });
    }
    void Open() {
        Board_UIs::Instance->OpenBoard("BoardTournament");
        Wait(1);
    }
    TournamentTab& tab() { return Find("NormalTournament").Require<TournamentTab>(); }
    /// Seeds the first season, and goes to that many minutes after its end.
    void PassTheEndBy(double minutes) {
        // The read has to come before the clock moves, because it is what seeds the season; the
        // other way round the season would start at the later time and still be running.
        Stored("Tournament/activate");
        services().clock().Advance(TimeSpan::FromDays(5) + TimeSpan::FromMinutes(minutes));
    }
};

TEST_F(TournamentTest, KeepsTheBestResultEvenWhenItCannotBeRead) {
    struct Attempt {
        int wave, minutes;
        const char* best;
    };
    // A higher wave wins, and between equal waves the longer time does. So 4 waves in 9 minutes
    // and 5 in 2 leave the first result alone, 5 in 4 replaces it, and 6 in 1 wins in spite of its
    // short time.
    for (const auto [wave, minutes, best] : {Attempt{5, 3, R"(5 "00:03:00")"},
                                             {4, 9, R"(5 "00:03:00")"},
                                             {5, 2, R"(5 "00:03:00")"},
                                             {5, 4, R"(5 "00:04:00")"},
                                             {6, 1, R"(6 "00:01:00")"}}) {
        // A result that does not beat the stored one still counts as a successful upload.
        EXPECT_TRUE(Submit(wave, minutes));
        EXPECT_EQ(
            Stored(kResults + std::string("anna/wave")) + " " + Stored(kResults + std::string("anna/time")),
            best);
    }
    SetOffline(true);
    // Offline fails the reads but not the writes, so an upload that went on without knowing the
    // stored best would put wave 1 over wave 6.
    EXPECT_FALSE(Submit(1, 1));
    EXPECT_EQ(Stored(kResults + std::string("anna/wave")), "6");
    EXPECT_EQ(Stored(kResults + std::string("anna/heroesRankUsed")), R"([{"Item1":0,"Item2":1}])");
}

TEST_F(TournamentTest, TheOwnRowFollowsTheBestFiftyAndSticksToTheView) {
    // The rivals reach waves 10 to 69, so the best fifty are rival59 down to rival10. Anna with
    // wave 2 is behind all sixty, yet her row is numbered 51, right after the listed ones.
    for (int i = 0; i < 60; ++i) StoreResult(fmt::format("rival{}", i), 10 + i);
    StoreResult("anna", 2);
    Open();
    EXPECT_EQ(TextOf("Rank1", "RankName"), "rival59");
    EXPECT_EQ(TextOf("Rank51", "RankName"), "anna");

    auto& view = Find("Ranking").Require<ScrollView>();
    const auto box = [this](const char* name) { return Find(name).Require<RectTransform>().WorldRect(); };
    const float fullHeight = view.content->height();
    // While the list is at its top, the own row is held at the lower edge of the view, with a
    // margin of 0.2.
    EXPECT_NEAR(box("Rank51").min.y, box("Ranking").min.y + 0.2f, 0.01f);

    view.SetNormalizedPosition({0, 0});
    Step(2);
    // At the end of the list the row takes its place in the content: the header has index 0, the
    // fifty ranks 1 to 50, and the own row 51.
    EXPECT_EQ(Find("Rank51").siblingIndex(), 51);
    EXPECT_NEAR(box("Rank51").max.y, box("Rank50").min.y - 0.1f, 0.01f);
    // The height must not change as the row moves between the view's edge and the list, or the
    // scroll position would jump.
    EXPECT_EQ(view.content->height(), fullHeight);

    // Wave 99 beats the 69 of rival59, so the own row becomes Rank1 and has to keep to the upper
    // edge instead.
    StoreResult("anna", 99);
    Open();
    EXPECT_EQ(view.content->object().childCount(), 51 + 1) << "the header, 50 rows and the own row's gap";
    EXPECT_NEAR(box("Rank1").max.y, box("Ranking").max.y - 0.2f, 0.01f);
}

TEST_F(TournamentTest, RollsOverOnlyAfterTheGraceAndNeverAfterAFailedRead) {
    StoreResult("anna", 7);
    // At 29 minutes the season is over and cannot be played, but the winners are not yet listed;
    // the two minutes added below take the clock past the grace.
    PassTheEndBy(29);
    Open();
    EXPECT_FALSE(tab().canPlay());
    EXPECT_EQ(Stored("Tournament/normal/playerTops"), "null");

    // The cable is out just while the ranking is asked for, after the version, the switch and the season.
    services().clock().Advance(TimeSpan::FromMinutes(2));
    Board_UIs::Instance->OpenBoard("BoardTournament");
    // The number of frames matters: if the board makes another read before the ranking, the outage
    // hits a different read and these steps have to change with it.
    Step(2);
    SetOffline(true);
    Step();
    SetOffline(false);
    Wait(1);
    EXPECT_THAT(tab().noticeText->text(), testing::StartsWith("Season over"));
    // A failed read must not pass for an empty ranking, or the season would roll over without its
    // winners.
    EXPECT_EQ(Stored("Tournament/normal/playerTops"), "null");

    Open();
    EXPECT_EQ(Stored("Tournament/normal/playerTops"), R"({"anna":1})");
    EXPECT_THAT(tab().noticeText->text(), testing::HasSubstr("00:10:00"));
    EXPECT_TRUE(tab().buttonClaim->interactable);
}

TEST_F(TournamentTest, AClaimedPlaceIsPaidEvenIfTheSceneChangesMeanwhile) {
    StoreResult("anna", 7);
    PassTheEndBy(31);
    Open();
    tab().ClaimReward();
    // The new scene has the common popups but no tournament board, so the reward has to arrive
    // without the tab that asked for it.
    ChangeScene([](Object& root) { BuildCommon(root); });
    Wait(2);
    Find("PopupRewarded").SetActive(false);
    EXPECT_EQ(GameDatas::Gem(), TournamentRewards(normal).GetGift(1).front().count);
}

TEST_F(TournamentTest, AClaimWithoutAnAnswerSaysSoAndIsPaidOnceWhenTriedAgain) {
    using enum ClaimsGoAstray::Fate;
    const std::string gems = fmt::format("{} gems", TournamentRewards(normal).GetGift(1).front().count);
    const std::string notReached = Text("notice_claimNotReached");
    const std::string noneLeft = Text("notice_rewardClaimed");
    StoreResult("anna", 7);
    PassTheEndBy(31);
    Open();
    ClaimsGoAstray& astray = Astray();

    struct Try {
        ClaimsGoAstray::Fate fate;
        std::string shown;
        const char* places;
    };
    // The unsent claim leaves the place standing. The next one removes it but gets no answer, and
    // repeating that changes nothing. The fourth is answered and pays although the place is
    // already gone, and the fifth finds nothing left to pay.
    for (const auto& [fate, shown, places] :
         {Try{unsent, notReached, R"({"anna":1})"}, Try{unanswered, notReached, "null"},
          Try{unanswered, notReached, "null"}, Try{answered, gems, "null"},
          Try{answered, noneLeft, "null"}}) {
        astray.fate = fate;
        Open();
        // The button has to stay usable after a lost answer, when the cloud no longer lists the
        // place but the player has not been paid.
        EXPECT_EQ(tab().buttonClaim->interactable, shown != noneLeft) << shown;
        EXPECT_EQ(Claim(), shown);
        EXPECT_EQ(Stored("Tournament/normal/playerTops"), places);
    }
    // Five tries leave the balance at exactly one first prize.
    EXPECT_EQ(fmt::format("{} gems", GameDatas::Gem()), gems);
}

TEST_F(TournamentTest, AClaimCutShortByAKillIsPaidOnceAtTheNextClaim) {
    const int reward = TournamentRewards(normal).GetGift(1).front().count;
    Stored("Tournament/activate");
    // Killed before the ticket is saved, while it is saved and the claim has not left, and once the cloud
    // has carried the claim out but its answer has not been granted.
    for (const int frames : {0, 1, 2}) {
        SCOPED_TRACE(frames);
        // The result is stored before the clock moves, so it belongs to the season that ends in
        // this round; seven days outlast its five and the grace.
        StoreResult("anna", 7);
        services().clock().Advance(TimeSpan::FromDays(7));
        Open();
        ASSERT_EQ(Stored("Tournament/normal/playerTops"), R"({"anna":1})");
        tab().ClaimReward();
        Step(frames);
        Kill();
        // The fixture's constructors ran once for the whole test, so their steps are repeated here
        // for the game that starts after the kill.
        CloudDatabaseManager::Init();
        services().settings().testService = true;
        PlayAs("anna");
        BuildScene();

        Open();
        // The balance outlives the kill, so the rounds end with one, two and three times the
        // reward; a claim lost or paid twice would break that sum.
        EXPECT_EQ(Claim(), fmt::format("{} gems", (frames + 1) * reward));
        EXPECT_EQ(Claim(), Text("notice_rewardClaimed"));
    }
}

TEST_F(TournamentTest, AFailureClosesTheBoardAndLeavesTournamentMode) {
    GameTournamentSetup::tournamentType = legend;
    SetOffline(true);
    Open();
    EXPECT_FALSE(IsShown("BoardTournament"));
    EXPECT_TRUE(IsShown("PopupNotice"));
    // The hero is back at its own level, which shows that the legend mode set above no longer
    // applies.
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::andor)->level(), 1);
}

TEST_F(TournamentTest, ForgedRecordsAreShownHarmlessly) {
    // Wave 9 puts this record in Rank1, above the 3 of shy. Its name carries a size tag, and its
    // avatar and hero numbers name nothing that exists.
    Store(kResults, "mallory", R"({"playerName":"<size=900>M","wave":9,"avatarIndex":-4,
        "heroesRankUsed":[{"Item1":77,"Item2":1},{"Item1":1,"Item2":1}]})");
    Store("Profile/", "mallory", R"({"playerName":"M","vipCurrent":2147483647,"playerAvatarIndex":99,
        "heroes":[{"Item1":77,"Item2":1}],"towers":[{"Item1":0,"Item2":-5},{"Item1":50,"Item2":1}],
        "items":[{"Item1":-1,"Item2":1}]})");
    StoreResult("shy", 3);
    Open();
    EXPECT_FALSE(Find("Rank1").Find("RankName")->Require<Label>().richText);

    const ProfileTable& table = *Find("PopupProfilePlayer").Require<PopupProfilePlayer>().profileTable;
    Find("Rank1").Require<Button>().onClick();
    Wait(1);
    // The unknown hero and the unknown item are left out, and of the two towers one gets an entry.
    EXPECT_EQ(std::tuple(table.heroes.objs.size(), table.towers.objs.size(), table.items.objs.size()),
              std::tuple(0u, 1u, 0u));
    EXPECT_EQ(table.nameInput->text(), "M");
    EXPECT_FALSE(table.nameInput->interactable);

    Find("Rank2").Require<Button>().onClick();
    Wait(1);
    // The same table serves each click, so a player without a profile has to empty it, or the name
    // and tower of the last one would stay.
    EXPECT_EQ(table.nameInput->text(), "") << "a player without a profile";
    EXPECT_TRUE(table.towers.objs.empty());
}

TEST_F(TournamentTest, ThePublishedProfileHasTheHeroesOwnLevels) {
    // In this mode the game plays heroes at tournament levels, so the published 4 shows that the
    // profile takes the level from the player's own data.
    GameTournamentSetup::tournamentType = legend;
    GameSetup::gameMode = GameMode::tournament;
    GameDatas::SetLevelHero(HeroID::andor, 4);
    ASSERT_TRUE(Await<bool>([](auto done) { Profile::GetMine().PushProfile(done); }));
    const auto top = Await<std::vector<Profile>>([](auto done) { Profile::GetTopProfiles("gems", done); });
    EXPECT_EQ(top.at(0).heroes.at(0).level, 4);
    EXPECT_TRUE(top.at(0).heroes.at(0).unlocked);
}

TEST_F(TournamentTest, ASeasonThatCannotBePlayedCountsAsMissing) {
    using enum HeroID;
    const auto season = [](int stage, std::vector<HeroID> heroes) {
        return TournamentSetup{{}, {}, stage, std::move(heroes)};
    };
    EXPECT_TRUE(season(12, {}).Playable(normal));
    EXPECT_FALSE(season(99, {}).Playable(normal));
    // In legend mode a hero named twice does not make up a pair, and neither does one hero beside
    // another who cannot be played.
    EXPECT_FALSE(season(12, {voka, voka}).Playable(legend));
    EXPECT_FALSE(season(12, {voka, hero9}).Playable(legend));
    // Heroes who cannot be played are dropped and the rest keep their order, so three names still
    // leave a playable pair.
    EXPECT_EQ(season(12, {hero9, voka, andor}).Playable(legend).value().heroesUsed,
              (std::vector{voka, andor}));
}

TEST_F(TournamentTest, TheCloudAndTheCatalogueAgreeOnStagesAndHeroes) {
    std::set<int> stages;
    std::set<int> heroes;
    // The draws are random, so it takes many of them to meet each stage and hero at least once.
    for (int draw = 0; draw < 300; ++draw) {
        const auto next = TournamentSetup::Next(legend, kStart);
        ASSERT_TRUE(next.Playable(legend));
        stages.insert(next.stage);
        for (const HeroID hero : next.heroesUsed) heroes.insert(static_cast<int>(hero));
    }
    EXPECT_EQ(*stages.begin(), cloud::kFirstSeasonStage);
    EXPECT_EQ(*stages.rbegin(), cloud::kLastSeasonStage);
    // A set iterates in ascending order, so the cloud's list of heroes has to be in ascending
    // order too.
    EXPECT_THAT(heroes, testing::ElementsAreArray(cloud::kPlayableHeroes));
    for (const TournamentType type : {normal, legend}) {
        EXPECT_EQ(TournamentRewards(type).rewardTops.size(), BoardRewardTournament::kListedPlaces);
    }
}

}  // namespace
}  // namespace hk
