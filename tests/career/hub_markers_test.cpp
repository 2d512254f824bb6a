/** @file hub_markers_test.cpp The hub's markers, the selected car's upgrade information and the day's challenge and tournament counts. */
#include <gtest/gtest.h>

#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/day_markers.h"
#include "career/hub_marker_rules.h"
#include "career/map_arena_screen_controller.h"
#include "config/configurations_extensions_schedule.h"
#include "garage/state/car_context_manager.h"
#include "profile/game_date_time.h"
#include "profile/tutorial_stage.h"
#include "state/application_manager.h"
#include "ui/ui_controller.h"

namespace {

using career_test::BusRecorder;
using career_test::CareerTest;

// Checks the numbers behind the hub's badges by writing configuration rows and profile data, then
// either calling the counting rules directly or opening the hub and reading the values it shows.
// The rules read global state, so the fixture installs one shared configuration and a fixed clock,
// noon UTC on 9 January 2026, before a test body runs. Tests then change rows, resources or the
// clock and count again. Counting challenges or tournaments also edits the profile, so the order
// of calls inside those tests matters.
class HubMarkers : public CareerTest {
protected:
    // The member config_ is built before this body runs, so the global pointer and Config() share
    // one object, and rows a test adds later still reach the rules. With the day starting at hour
    // 4, noon on the 9th lies eight hours past the reset.
    HubMarkers() {
        GlobalData::Configurations = config_;
        Constant("dayStartHour", "4");
        GameDateTime::Reset();
        GameDateTime::Initialize(*DateTime::FromParts(2026, 1, 9, 12, 0, 0, DateTimeKind::Utc));
        Profile().IsAcceptPrivacyPolicy = true;
        Profile().TutorialProgress = TutorialStage::COMPLETED;
        user->prevLeagueIndex = 1;
        // A timer above zero keeps the free silver out of the market count; a test that wants it
        // counted sets the timer to 0.
        ApplicationManager::freeSilversTimer = 60;
    }
    // The clock and the timer are static and outlive the fixture, so a value left here would leak
    // into the next test of the same process.
    ~HubMarkers() override {
        GameDateTime::Reset();
        ApplicationManager::freeSilversTimer = 0;
    }

    Configurations& Config() { return *config_; }
    // Values are stored as text, and a second call with the same key replaces the first.
    void Constant(const std::string& key, const std::string& value) { Config().Constants_dic[key] = value; }
    void Card(const std::string& id, std::vector<int> cardsPerLevel) {
        CarUpgradeCardsConfig row;
        row.id = id;
        row.cardsPerLevel = std::move(cardsPerLevel);
        Config().CarUpgradeCards.push_back(row);
    }
    // Ownership is split over two places: the level sits in the card list, the duplicates in the
    // resources under the same id. The list entry is appended, so a test trying several levels has
    // to clear the list between them, while the duplicates are simply overwritten.
    void OwnCard(const std::string& id, int level, int duplicates) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        Profile().CarUpgradeCards.push_back(card);
        Profile().Resources[id] = duplicates;
    }
    void Challenge(int id, int day, const std::string& type) {
        Config().Challenge.push_back({id, day, type, {"silver:100"}});
    }

    std::shared_ptr<Configurations> config_ = career_test::MakeConfiguration();

    // The scene, the context manager and the templates have to be in place before the map screen
    // is shown. The 40 frames, a little over a second at 30 a second, let the opening finish. The
    // result is null if the map did not open, so callers assert on it first.
    MapArenaScreenController* OpenHub() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        auto* ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
        ui->ShowScreen(ScreenType::Map, {}, true);
        Frames(40);
        return ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map);
    }
};

TEST_F(HubMarkers, ACardCountsWhenItsNextStepHasEnoughDuplicatesButNeverAtItsLastStep) {
    // Level 2 is measured against the second entry: 4 duplicates count, 3 do not. Level 3 is the
    // last step, so even 100 duplicates add nothing. Levels 0 and 1 both count with 2 duplicates,
    // the first entry, and level -1 with a single one does not.
    Card("card_a", {2, 4, 10});
    struct Case {
        int level, duplicates;
        bool counts;
    };
    for (const Case c : {Case{2, 4, true}, Case{2, 3, false}, Case{3, 100, false}, Case{0, 2, true}, Case{-1, 1, false},
                         Case{1, 2, true}}) {
        Profile().CarUpgradeCards.clear();
        OwnCard("card_a", c.level, c.duplicates);
        EXPECT_EQ(HubMarkerRules::InventoryMarkerCount(), c.counts ? 1 : 0)
            << "level " << c.level << " with " << c.duplicates;
    }
    Profile().CarUpgradeCards.clear();
    OwnCard("card_unknown", 1, 50);
    EXPECT_EQ(HubMarkerRules::InventoryMarkerCount(), 0) << "a card without a record";
}

TEST_F(HubMarkers, UpgradePercentsRoundHalvesToEven) {
    // Both 0.125 and 0.375 are exact in binary, so these are true halves: 12.5 goes down to the
    // even 12 and 37.5 up to the even 38. Rounding halves upwards would give 13% here.
    EXPECT_EQ(HubMarkerRules::PercentText(0.125f), "12%");
    EXPECT_EQ(HubMarkerRules::PercentText(0.375f), "38%");
    EXPECT_EQ(HubMarkerRules::PercentText(1.0f), "100%");
    EXPECT_EQ(HubMarkerRules::PercentText(0.0f), "0%");
}

TEST_F(HubMarkers, TheMarketCountsFreeGoodsOpenOffersAndTheFreeSilverWithoutShiningOnceChecked) {
    auto& market = Profile().LeagueMarket;
    market.IsUpdatedChecked = true;
    auto item = [](int price, float discount, bool sold) {
        DataModel::MarketItem i;
        i.PriceAmount = price;
        i.PriceDiscount = discount;
        i.IsSold = sold;
        return i;
    };
    // Two of these count: the one priced 0 and the one with a full discount of 1.0. The full-price
    // item and the sold one do not.
    market.Items = {item(0, 0, false), item(100, 1.0f, false), item(100, 0, false), item(0, 0, true)};
    const DateTime now = GameDateTime::UtcNow();
    auto offer = [](bool claimed, bool expirable, DateTime expires, bool checked) {
        DataModel::BankSpecialOfferData o;
        o.IsClaimed = claimed;
        o.IsExpirable = expirable;
        o.Expires = expires;
        o.IsChecked = checked;
        return o;
    };
    // Only the first offer counts, being neither claimed nor past its end. The second ended a
    // minute ago and the third is claimed.
    Profile().Bank.SpecialOffers = {offer(false, false, now, true), offer(false, true, now - TimeSpan::FromSeconds(60), false),
                                    offer(true, false, now, false)};
    ApplicationManager::freeSilversTimer = 0;
    // Starts as true so that the false expected below proves the call writes the flag. The count
    // is 2 goods, 1 offer and 1 free silver.
    bool shine = true;
    EXPECT_EQ(HubMarkerRules::MarketMarkerCount(shine), 4);
    EXPECT_FALSE(shine) << "an expired offer never shines, a non-expirable one neither";

    // The new offer adds one while the running timer takes the free silver away, so the total
    // stays 4: 2 goods and 2 offers.
    Profile().Bank.SpecialOffers.push_back(offer(false, true, now + TimeSpan::FromSeconds(600), false));
    ApplicationManager::freeSilversTimer = 5;
    EXPECT_EQ(HubMarkerRules::MarketMarkerCount(shine), 4);
    EXPECT_TRUE(shine) << "an unseen offer still running";
    market.IsUpdatedChecked = false;
    Profile().Bank.SpecialOffers.clear();
    // With no offers and the timer still running, the two free goods are left.
    EXPECT_EQ(HubMarkerRules::MarketMarkerCount(shine), 2);
    EXPECT_TRUE(shine) << "an unseen market";
}

TEST_F(HubMarkers, FourRotationDaysTurnAtTheResetHour) {
    for (int day = 1; day <= 4; ++day) Challenge(10 * day, day, "donuts:3");
    // Moves the clock and reports the rotation day of the challenge then offered, or -1 unless
    // exactly one is offered. With one challenge per rotation day, the result names the day
    // without doubt.
    auto dayAt = [](int month, int d, int hour, int minute) {
        GameDateTime::Initialize(*DateTime::FromParts(2026, month, d, hour, minute, 0, DateTimeKind::Utc));
        const auto today = ConfigurationsExtensions::GetChallengesAtDeltaDay(0);
        return today.size() == 1 ? today[0]->day : -1;
    };
    // Day 8 of the year ends the second round of four, giving rotation day 4; day 9 starts the
    // next round at 1.
    EXPECT_EQ(dayAt(1, 8, 12, 0), 4);
    EXPECT_EQ(dayAt(1, 9, 12, 0), 1);
    EXPECT_EQ(dayAt(1, 9, 3, 59), 4) << "before the reset hour the game day is still the 8th";
}

TEST_F(HubMarkers, TheChallengeCountTakesTheDayChangeTheLevelAndTheProgressPrize) {
    // Day of the year 9 of four rotation days: day 1.
    for (int day = 1; day <= 4; ++day) {
        Challenge(10 * day, day, "eight:5");
        Challenge(10 * day + 1, day, "startstop:4");
        Challenge(10 * day + 2, day, "donuts:4");
    }
    Constant("startstop_unlockLevel", "1");
    Constant("donut_unlockLevel", "2");
    // Today's three rows have the ids 10, 11 and 12. The list comes back sorted by unlock level,
    // not in table order, which is why 11 is expected first.
    const auto today = ConfigurationsExtensions::GetChallengesAtDeltaDay(0);
    ASSERT_EQ(today.size(), 3u);
    EXPECT_EQ(today[0]->challengeType, "startstop:4") << "the lower unlock level lists first";
    EXPECT_EQ(today[1]->challengeType, "eight:5") << "equal levels keep the table's order";

    // One second before the last reset, so the first count below sees a new day.
    Profile().LastChallengeUpdate = GameDateTime::GetLastDayResetTime() - TimeSpan::FromSeconds(1);
    // Id 11 is today's startstop row. Were the old wins kept, the only open challenge would be
    // taken as won and the count would be 0, not 1.
    Profile().ChallengesComplete = {11, 99};
    // The recorder has to exist before the count, which is the call that saves.
    BusRecorder bus({"SAVE_GAME"});
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 1) << "only the brake race is open at level 1";
    EXPECT_TRUE(Profile().ChallengesComplete.empty()) << "yesterday's wins are cleared";
    EXPECT_EQ(Profile().LastChallengeUpdate, GameDateTime::UtcNow());
    EXPECT_FALSE(bus.heard().empty());

    // The count above stamped the update time with now, so this win belongs to the current day and
    // is not cleared.
    Profile().ChallengesComplete = {11};
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 0) << "won today stays won";
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{11});

    // The experience lifts the player past the unlock levels, so all three of today's challenges
    // are open.
    Profile().Resources["xp"] = 100;
    Profile().ChallengesComplete.clear();
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 3);
    // Three wins meet the constant of 3, and the waiting prize adds one to the three open
    // challenges.
    Profile().ChallengesProgress = 3;
    Constant("challenge_wins_for_prize", "3");
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 4) << "the progress prize waits";
    Config().Constants_dic.erase("challenge_wins_for_prize");
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 3) << "without the constant ten wins are needed";
    Profile().ChallengesProgress = 10;
    EXPECT_EQ(DayMarkers::GetCountChallengeMarker(), 4);
}

TEST_F(HubMarkers, TournamentRecordsFollowTodayAndCountWhatThePlayerCanPlay) {
    auto tournament = [](int id, int day, int userLevel) {
        TournamentConfig t;
        t.id = id;
        t.day = day;
        t.userLevel = userLevel;
        return t;
    };
    // On rotation day 1 the first two rows are today's; the third belongs to day 2.
    Config().Tournament = {tournament(1, 1, 0), tournament(2, 1, 5), tournament(3, 2, 0)};
    // An unplayed record of a tournament that is not on today, which the count is expected to
    // drop.
    DataModel::TournamentData gone;
    gone.TournamentID = "3";
    DataModel::TournamentData played = gone;
    played.TournamentID = "7";  // its row left the table; played, so it stays
    played.Progress = 2;
    Profile().SeriesTournaments = {gone, played};
    EXPECT_EQ(DayMarkers::GetCountTournamentMarker(), 1) << "today's open tournament of the player's level";
    std::vector<std::string> ids;
    for (const auto& r : Profile().SeriesTournaments) ids.push_back(r.TournamentID.value_or(""));
    // Kept records stay in front and today's missing ones follow in table order. Tournament 2 gets
    // a record although its level 5 keeps it out of the count.
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "1", "2"}));
    EXPECT_EQ(Profile().LastTournamentUpdate, GameDateTime::UtcNow());

    // Index 1 is the record of tournament 1, as the list above shows, and Tournament[0] below is
    // its row.
    Profile().SeriesTournaments[1].DateLastStarted = GameDateTime::UtcNow();
    EXPECT_EQ(DayMarkers::GetCountTournamentMarker(), 0) << "played since the reset";
    Profile().SeriesTournaments[1].IsStarted = true;
    Config().Tournament[0].cogMax = 1;
    EXPECT_EQ(DayMarkers::GetCountTournamentMarker(), 1) << "a started one counts even without a car";
}

TEST_F(HubMarkers, TheHubShowsTheSelectedCarsBlueprintsAndItsVideos) {
    Constant("ads_per_day", "3");
    Profile().Resources["bp_car_0"] = 25;
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->player);
    // Asserted because the loop below would silently change nothing if there were no car contexts.
    auto* context = CarContextManager::Instance()->cars.empty() ? nullptr : CarContextManager::Instance()->cars[0].get();
    ASSERT_NE(context, nullptr);
    for (const auto& c : CarContextManager::Instance()->cars)
        if (c->Source.id == "car_0") c->BlueprintsNeed = 20;
    hub->UpdateUpgradeInfo();
    EXPECT_EQ(hub->context->BlueprintDescription.Get(), "25/20");
    // 25 of 20 gives 1.25: the progress is not cut off at 1.
    EXPECT_FLOAT_EQ(hub->context->BlueprintProgress.Get(), 1.25f);
    EXPECT_TRUE(hub->context->ShowBlueprintsMarker.Get());

    hub->player->Stars = 5;  // the configuration's most
    hub->UpdateUpgradeInfo();
    EXPECT_EQ(hub->context->BlueprintDescription.Get(), "MAX");
    EXPECT_FALSE(hub->context->ShowBlueprintsMarker.Get());

    for (const auto& c : CarContextManager::Instance()->cars)
        if (c->Source.id == "car_0") c->BlueprintsNeed = 0;
    // Below the star limit again, so the result comes from the zero need and not from the "MAX"
    // case. The ratio cannot be formed with a need of 0, and 1 is expected instead.
    hub->player->Stars = 1;
    hub->UpdateUpgradeInfo();
    EXPECT_FLOAT_EQ(hub->context->BlueprintProgress.Get(), 1.0f) << "nothing needed shows full";

    EXPECT_TRUE(hub->context->IsAdsButton.Get());
    EXPECT_EQ(hub->context->AdsButtonCounter.Get(), "3");
    // All 3 of the day's videos are used up, leaving 0. The hub learns of it through the event,
    // without being opened again.
    Profile().RewardedAdsTimesDay = 3;
    EventManager::DispatchEvent("ADS_MARKER_UPDATE");
    EXPECT_FALSE(hub->context->IsAdsButton.Get());
    EXPECT_EQ(hub->context->AdsButtonCounter.Get(), "0");
}

TEST_F(HubMarkers, TheMarketMarkerFollowsTheFreeSilverEverySecond) {
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->context->MarketMarkerCount.Get(), 0);
    ApplicationManager::freeSilversTimer = 0;
    // A little over one second at 30 frames a second. Nothing is called on the hub in between, so
    // the new count has to come from its own periodic refresh.
    Frames(35);
    EXPECT_EQ(hub->context->MarketMarkerCount.Get(), 1);
    EXPECT_TRUE(hub->context->IsShowMarketMarker.Get());
}

}  // namespace
