/** @file result_dialogs_test.cpp The standings rows and the win, lose, retry, cups and rewards dialogs as the player meets them. */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../ui/ui_fixture.h"
#include "audio/audio_controller.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "economy/resource_prize_container.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/graphic.h"
#include "../../common/fake_ads_provider.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_member.h"
#include "race/screens/results/race_league_cups_info_panel.h"
#include "race/screens/results/race_loose_controller.h"
#include "race/screens/results/race_result_rows.h"
#include "race/screens/results/race_rewards_league_controller.h"
#include "race/screens/results/race_win_controller.h"
#include "race/screens/results/results_templates.h"
#include "race/screens/results/retry_alert_controller.h"
#include "race/screens/results/wins_succession_alert_controller.h"
#include "services/interstitial_ads_manager.h"
#include "services/log_app_basic_event.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

using ui_testing::UiTest;
using DataModel::Constants::ResourceItem;

// The fixture sets up the global state the result dialogs read: configuration, an empty profile,
// templates, fake advertisements and a recorder for analytics events. Tests fill a RaceData
// through AddCar, then either pass Cars() through OrderCars and BuildRows or hand it to a dialog's
// Initialize, run frames and read the dialog's context. The globals outlive a test, so the
// destructor puts them back.
class ResultDialogsTest : public UiTest {
protected:
    ResultDialogsTest() {
        config = std::make_shared<Configurations>();
        config->Constants_dic["interstitialAdsScreenNum"] = "4";
        config->Constants_dic["interstitialAdsEnabled"] = "false";
        config->Constants_dic["retry_race_price"] = "10";
        config->Constants_dic["maxDoubleRewardLeaguePointsPerDay"] = "3";
        config->Constants_dic["raceLeagueCupsMaxAmount"] = "10";
        config->Constants_dic["raceLeagueCupsRecoveryCount"] = "5";
        config->Constants_dic["raceLeagueCupsRecoveryTime"] = "30";
        // The global shares this very object, so a test that edits `config` later changes what the
        // dialogs read.
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        ResultsTemplates::Register();
        ads = testing_support::AddFakeAds(engine());
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Function(&Record));
        // The list is static because Record must be a plain function; it therefore outlives each
        // fixture and has to be emptied here.
        analytics.clear();
        // The screen counter lives in a singleton. Without a reset before and after, an
        // advertisement could fall due in a test that expects none.
        InterstitialAdsManager::Instance().SetScreenCounter(0);
    }
    ~ResultDialogsTest() override {
        // The same function must be named here as in the constructor for the listener to be found;
        // left in place, it would go on recording during later tests.
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Function(&Record));
        InterstitialAdsManager::Instance().SetScreenCounter(0);
        GlobalData::Configurations = nullptr;
        GlobalData::UserProfile = nullptr;
        GlobalData::GameSettings = nullptr;
    }
    // The cast is unchecked and relies on Record being registered for LogAppBasicEvent's ID alone.
    static void Record(Events::Event& e) { analytics.push_back(static_cast<LogAppBasicEvent&>(e).EventType); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    UserData& User() { return *GlobalData::UserProfile; }

    /// One car of the race with its control; the player's when `player`.
    Car* AddCar(RaceData& race, bool player, float finish, int drift = 0, const std::string& name = "") {
        auto data = std::make_shared<DataModel::CarData>();
        // The id comes from the number of cars so far ("car0", "car1"), which keeps it unique
        // within a test; rows are matched to members by it when the records differ.
        data->Id = "car" + std::to_string(cars_.size());
        auto info = std::make_shared<RaceMemberInfo>();
        info->Nickname = name.empty() ? data->Id : name;
        auto member = std::make_shared<RaceMember>(data, player ? RaceMemberType::Player : RaceMemberType::Bot, info);
        if (player)
            race.PlayerMember = member;
        else
            race.BotMembers.push_back(member);
        auto car = std::make_unique<Car>(*data);
        // Car and member share one record, so they match by identity until a test replaces the
        // car's copy.
        car->carData = data;
        engine::GameObject& object = engine().CreateObject(data->Id);
        CarControl* control = player ? static_cast<CarControl*>(&object.AddComponent<PlayerCarControl>())
                                     : static_cast<CarControl*>(&object.AddComponent<BotCarControl>());
        control->finishElapsedTime = finish;
        // Passing kNotFinished as the finish time makes a car that is still on the track; a
        // smaller time makes one that has crossed the line.
        control->isFinished = finish < CarControl::kNotFinished;
        control->DriftingCounter = drift;
        car->controlComp = control;
        // The vector owns the cars through pointers, so the raw pointers handed out by AddCar and
        // Cars stay valid while it grows.
        cars_.push_back(std::move(car));
        return cars_.back().get();
    }
    // Returns a fresh list in the order the cars were added. OrderCars sorts that list and leaves
    // the fixture's own order alone.
    std::vector<Car*> Cars() const {
        std::vector<Car*> list;
        for (const auto& car : cars_) list.push_back(car.get());
        return list;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<RaceResultItem>>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row->Name.Get());
        return names;
    }

    std::shared_ptr<Configurations> config;
    std::shared_ptr<testing_support::FakeAds> ads;
    std::vector<std::unique_ptr<Car>> cars_;
    static inline std::vector<LogAppEventType> analytics;
};

TEST_F(ResultDialogsTest, CarsAreOrderedByTheMillisecondWithThePlayerFirstAmongEquals) {
    RaceData race;
    race.Type = RaceType::Regular;
    // 12.3454 and 12.3451 are both 12.345 to the millisecond, so these two cars tie and the player
    // must take second place behind "fast".
    AddCar(race, false, 12.3454f, 0, "bot");
    AddCar(race, true, 12.3451f, 0, "me");
    AddCar(race, false, 11.0f, 0, "fast");
    auto cars = Cars();
    RaceResultRows::OrderCars(cars, race);
    const auto rows = RaceResultRows::BuildRows(race, cars, true, false);
    // The player's row reads "NewPlayer" although the member's nickname is "me": the name is not
    // taken from the race member.
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"fast", "NewPlayer", "bot"}));
    EXPECT_EQ(rows[1]->Place.Get(), "2");
    EXPECT_TRUE(rows[1]->IsPlayer());
    EXPECT_EQ(rows[1]->TextColor.Get(), RaceResultItem::colorPlayer);
    EXPECT_TRUE(rows[0]->IsShowCOG.Get());
}

// Pause, then Leave: the rival still on the track read "1000.000 s", its "not finished" mark.
TEST_F(ResultDialogsTest, ALostRaceShowsNoTimeForARivalThatHasNotFinished) {
    RaceData race;
    race.Type = RaceType::Regular;
    AddCar(race, false, 20.5f, 0, "finished");
    AddCar(race, false, CarControl::kNotFinished, 0, "driving");
    AddCar(race, true, CarControl::kNotFinished, 0, "me");
    auto cars = Cars();
    RaceResultRows::OrderCars(cars, race);
    const auto rows = RaceResultRows::BuildRows(race, cars, false, false);
    ASSERT_EQ(rows.size(), 3u);
    // Rows are found by name and not by position, so the check does not depend on how the two
    // unfinished cars are ordered.
    for (const auto& row : rows) {
        if (row->Name.Get() == "finished") {
            EXPECT_EQ(row->Time.Get(), RaceResultRows::TimeText(20.5f));
        }
        if (row->Name.Get() == "driving") {
            EXPECT_EQ(row->Time.Get(), "---");
        }
    }
}

TEST_F(ResultDialogsTest, EachRowIsTheMemberWhoseRecordTheCarDrivesTheRecordItselfFirstThenItsId) {
    RaceData race;
    race.Type = RaceType::Regular;
    AddCar(race, true, 13.0f, 0, "me");
    Car* first = AddCar(race, false, 11.0f, 0, "first");
    Car* second = AddCar(race, false, 12.0f, 0, "second");
    // Race cars drive copies of their members' records: the id tells them apart.
    first->carData = std::make_shared<DataModel::CarData>(*first->carData);
    // The copies are different objects with the same ids, so comparing records finds nothing and
    // the id has to decide.
    second->carData = std::make_shared<DataModel::CarData>(*second->carData);
    auto cars = Cars();
    RaceResultRows::OrderCars(cars, race);
    EXPECT_EQ(Names(RaceResultRows::BuildRows(race, cars, true, false)),
              (std::vector<std::string>{"first", "second", "NewPlayer"}));

    // A member whose record the car drives wins over an earlier one that only shares its id.
    second->carData = race.BotMembers[1]->CarData();
    // Both rivals' records now have the id "car1". If ids were tried before all the records had
    // been compared, the second car would be shown as "first".
    second->carData->Id = race.BotMembers[0]->CarData()->Id;
    EXPECT_EQ(Names(RaceResultRows::BuildRows(race, cars, true, false)),
              (std::vector<std::string>{"first", "second", "NewPlayer"}));
}

TEST_F(ResultDialogsTest, ADriftRaceIsOrderedByPointsAndShowsNoCog) {
    RaceData race;
    race.Type = RaceType::Drift;
    // All three finish times are equal, so only the drift points, 900, 500 and 300, can produce
    // the expected order.
    AddCar(race, false, 10, 300, "low");
    AddCar(race, true, 10, 900, "me");
    AddCar(race, false, 10, 500, "mid");
    auto cars = Cars();
    RaceResultRows::OrderCars(cars, race);
    const auto rows = RaceResultRows::BuildRows(race, cars, true, false);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"NewPlayer", "mid", "low"}));
    for (const auto& row : rows) EXPECT_FALSE(row->IsShowCOG.Get());
    // Only the number and the space after it are compared, which leaves the unit free to change
    // with the language.
    EXPECT_EQ(rows[0]->Time.Get().substr(0, 4), "900 ");
}

TEST_F(ResultDialogsTest, TheGoalLineTakesTheSuffixOfItsGoal) {
    config->Localization.push_back({"race_goal_place_of", "", "(place {0} of {1})"});
    // The dictionary holds pointers into the Localization list, so an entry must be in the list
    // before it can be entered here.
    config->Localization_dic["race_goal_place_of"] = &config->Localization.back();
    // Texts already looked up are cached; without this the new entry might not be seen.
    LocalizationManager::ClearCache();
    RaceData race;
    race.Type = RaceType::Regular;
    AddCar(race, true, 20);
    AddCar(race, false, 10, 0, "bot");
    auto cars = Cars();
    RaceResultRows::OrderCars(cars, race);
    // The line of a won race carries no suffix, so it serves as the base to which the lost forms
    // are compared.
    const std::string goal = RaceResultRows::GoalLine(race, cars, true);
    // A place, not a count of goals reached: "Finish first (place 2 of 2)", never "2/2".
    EXPECT_EQ(RaceResultRows::GoalLine(race, cars, false), goal + " (place 2 of 2)") << "second of two on a lost finish-first race";
    {
        // A player who left before the line leads the unfinished on a tie: no place to claim.
        config->Localization.push_back({"race_goal_not_finished", "", "(not finished)"});
        config->Localization_dic["race_goal_not_finished"] = &config->Localization.back();
        // Adding an entry may move the earlier ones in memory, so the pointer to the place text,
        // now second from the end, is taken again.
        config->Localization_dic["race_goal_place_of"] = &config->Localization[config->Localization.size() - 2];
        LocalizationManager::ClearCache();
        RaceData left;
        left.Type = RaceType::Regular;
        AddCar(left, true, CarControl::kNotFinished);
        AddCar(left, false, CarControl::kNotFinished, 0, "bot");
        auto unfinished = Cars();
        // Cars() still begins with the two cars of the first race; they are removed so that only
        // the cars of `left` are ordered.
        unfinished.erase(unfinished.begin(), unfinished.begin() + 2);
        RaceResultRows::OrderCars(unfinished, left);
        EXPECT_EQ(RaceResultRows::GoalLine(left, unfinished, false), goal + " (not finished)");
    }
    race.Goal.Type = RaceGoalType::LimitDamage;
    race.Goal.SetParameter(0, 3);
    const std::string damage = RaceResultRows::GoalLine(race, cars, true);
    // An empty string has no last character, so the test stops here before back() is called.
    ASSERT_FALSE(damage.empty());
    EXPECT_EQ(damage.back(), '3');
    // The lost form is the won line with its final 3 replaced by a space and a 3.
    EXPECT_EQ(RaceResultRows::GoalLine(race, cars, false), damage.substr(0, damage.size() - 1) + " 3");
}

TEST_F(ResultDialogsTest, TheLoseDialogShowsTheReservedPrizeAndHidesPlacesOnAFalseStart) {
    RaceData race;
    race.Type = RaceType::Regular;
    race.Origin = RaceOrigin::CrowdRaces;
    AddCar(race, false, 20, 0, "bot");
    AddCar(race, true, CarControl::kNotFinished);
    // The player's prize is read from the profile's reserved prizes and not from the race, so it
    // has to be there before the dialog is filled.
    Profile().ReservedPrizes["league_rating_points"] = 12;
    auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
    ASSERT_NE(dialog, nullptr);
    // The flag is set before Initialize, so it already holds when the rows are made.
    dialog->context->IsFalseStart = true;
    dialog->Initialize(race, Cars(), 2, nullptr);
    // Thirty frames are one second, enough for two rows that appear a quarter of a second apart.
    Frames(30);
    const auto& items = dialog->context->Items();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& row : items) {
        EXPECT_EQ(row->Place.Get(), "");
        EXPECT_EQ(row->Time.Get(), "");
        EXPECT_FALSE(row->IsShowNumber.Get());
    }
    // The player has not finished and is sorted behind the bot, which makes the second row the
    // player's.
    EXPECT_TRUE(items[1]->IsShowRatingPrize.Get());
    EXPECT_TRUE(items[1]->IsShowCupImage.Get());
    EXPECT_EQ(items[1]->RatingPrize.Get(), "12");
    EXPECT_TRUE(dialog->context->IsSeries.Get());
    EXPECT_FALSE(dialog->context->IsOther.Get());
}

TEST_F(ResultDialogsTest, TheReservedRatingPrizeReadsWithTheSignOfItsAmount) {
    // A lost duel reserves fewer PvP points; a won race more cups.
    for (auto [origin, id, amount, shown] : {std::tuple{RaceOrigin::PVP, "pvp_points", -10, "pvp -10"},
                                             {RaceOrigin::PVP, "pvp_points", 30, "pvp +30"},
                                             {RaceOrigin::CrowdRaces, "league_rating_points", 12, "cups +12"}}) {
        RaceData race;
        race.Type = RaceType::Regular;
        race.Origin = origin;
        AddCar(race, false, 20, 0, "bot");
        AddCar(race, true, 25);
        // The profile is kept through all three passes. Clearing it leaves just one reserved
        // prize, so the amount from an earlier pass cannot show up.
        Profile().ReservedPrizes.clear();
        Profile().ReservedPrizes[id] = amount;
        auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
        ASSERT_NE(dialog, nullptr);
        dialog->Initialize(race, Cars(), 0, nullptr);
        Frames(30);
        const auto& items = dialog->context->Items();
        // Two rows are expected in each pass, although Cars() also returns the cars of earlier
        // passes, which belong to no member of this race.
        ASSERT_EQ(items.size(), 2u);
        const std::string line = items[1]->Line();
        // The line ends with two spaces and the prize. A gain is given a plus sign, while a loss
        // already brings its minus: 30 reads "+30" and -10 reads "-10".
        EXPECT_TRUE(line.ends_with(std::string("  ") + shown)) << line;
        // The dialog is closed and given two frames to go, so the next pass starts with a new one.
        dialog->Close(false);
        Frames(2);
    }
}

// The race's engine loop went on under the garage: the lose dialog's ways out skipped the
// silence that ends the post-race sequence.
TEST_F(ResultDialogsTest, LeavingTheLoseDialogForAnotherScreenStopsTheRacesLoops) {
    // The clip is registered under "Sounds/" but played by its bare name, so the controller adds
    // the folder itself.
    engine().resources().Register("Sounds/race_loop", std::make_shared<engine::AudioClip>());
    GlobalData::GameSettings = std::make_shared<GameSettings>();  // sounds play once the settings are in
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    ASSERT_NE(audio.StartPlay(true, "race_loop", true, 1), nullptr);
    RaceData race;
    race.Type = RaceType::Regular;
    race.Origin = RaceOrigin::CrowdRaces;
    AddCar(race, false, 20, 0, "bot");
    AddCar(race, true, 30);
    auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(race, Cars(), 2, nullptr);
    Frames(30);
    // Confirms that the loop is still running with the dialog open; otherwise the silence checked
    // at the end would prove nothing.
    ASSERT_TRUE(audio.IsPlaying("race_loop"));
    dialog->OnToGarageBtnClickHandler();
    // Changing screens takes a varying number of frames, so the loop waits for the garage to be
    // the only screen, for ten seconds at most.
    for (int i = 0; i < 300 && Stack() != std::vector<ScreenType>{ScreenType::Garage}; ++i) Frames(1);
    ASSERT_EQ(Stack(), std::vector<ScreenType>{ScreenType::Garage});
    EXPECT_FALSE(audio.IsPlaying("race_loop"));
}

TEST_F(ResultDialogsTest, RowsAreRevealedEveryQuarterSecondAndRivalsRateJustAboveThePlayer) {
    RaceData race;
    race.Type = RaceType::Regular;
    AddCar(race, true, 10);
    AddCar(race, false, 11);
    AddCar(race, false, 12);
    auto* dialog = ui->ShowDialog<RaceWinController>("RaceWin");
    dialog->Initialize(race, Cars());
    // Ten frames are a third of a second, which leaves no time for a second row.
    Frames(10);  // appear, then the first row
    EXPECT_EQ(dialog->context->Items().size(), 1u);
    Frames(30);
    ASSERT_EQ(dialog->context->Items().size(), 3u);
    // The player finished first and so stands in row 0, the reference for the rivals' values.
    const int player = std::stoi(dialog->context->Items()[0]->Cog.Get());
    for (std::size_t i = 1; i < 3; ++i) {
        const int cog = std::stoi(dialog->context->Items()[i]->Cog.Get());
        // A rival lies 1% to 5% above the player, rounded up: for a player at 250 that means 253
        // to 263.
        EXPECT_GE(cog, static_cast<int>(std::ceil(player * 1.01f)));
        EXPECT_LE(cog, static_cast<int>(std::ceil(player * 1.05f)));
    }
}

TEST_F(ResultDialogsTest, TheWinDialogCountsAScreenAndWithoutInterstitialsClosesAfterHide) {
    auto* dialog = ui->ShowDialog<RaceWinController>("RaceWin");
    // The counter was 0 and is 1 before Initialize runs, so showing the dialog is what counts as a
    // screen.
    EXPECT_EQ(InterstitialAdsManager::Instance().ScreenCounter(), 1);
    RaceData race;
    AddCar(race, true, 10);
    dialog->Initialize(race, Cars());
    auto result = std::make_shared<std::any>();
    // The waiting routine is started before Next is pressed; it puts the answer into `result` once
    // the dialog has finished.
    RoutineUtils::Start(dialog->Wait(result));
    dialog->OnNextBtnHandler();
    // Half a second gives the hide animation time to end, since the answer comes only after it.
    Frames(15);
    // Checked first because any_cast throws when nothing has been stored.
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE(std::any_cast<bool>(*result));
}

TEST_F(ResultDialogsTest, RetryWhileAnInterstitialIsDueWaitsForItsCallback) {
    // Overrides the fixture's "false"; the dialogs share this configuration object and see the
    // change.
    config->Constants_dic["interstitialAdsEnabled"] = "true";
    InterstitialAdsManager::Instance().SetScreenCounter(3);  // the dialog makes it 4: due
    ads->pays = false;  // an interstitial answers once, when it closes
    RaceData race;
    AddCar(race, true, 10);
    auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
    dialog->Initialize(race, Cars(), 0, nullptr);
    dialog->OnRetryBtnClickHandler();
    dialog->OnRetryBtnClickHandler();  // ignored while the advertisement is pending
    // The retry is not granted at the press. The flag turns true only when the advertisement's
    // callback arrives, during the frames run below.
    EXPECT_FALSE(User().RetryCurrentRace);
    EXPECT_TRUE(dialog->IsAdsPending());
    Frames(2);
    EXPECT_TRUE(User().RetryCurrentRace);
    // One start and one end, although Retry was pressed twice.
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), LogAppEventType::InterstitialAdsStart), 1);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), LogAppEventType::InterstitialAdsEnd), 1);
    // The dialog may be destroyed while the next frames run, which would leave the raw pointer
    // dangling. The handle turns false in that case and can still be tested.
    const auto handle = dialog->GetHandle<RaceLooseController>();
    Frames(15);
    EXPECT_FALSE(handle && handle->IsOpened()) << "closed, and gone once hidden";
}

TEST_F(ResultDialogsTest, TheActiveCarCanBeUpgradedWithTheBlueprintsOfItsNextStar) {
    CarConfig stock;
    stock.id = "m";
    stock.starsMax = 5;
    stock.blueprintsPerStar = {10, 20, 30, 40, 50};
    stock.blueprintId = "bp_m";
    config->Cars.push_back(stock);
    // The dictionary points at the element in the list, not at the local `stock`.
    config->Cars_dic["m"] = &config->Cars.back();
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = "m";
    car->Stars = 3;
    User().Cars.push_back(car);
    Profile().ActiveCarModel = "m";
    // With 3 stars the next one is the fourth, whose price is at index 3 of the list: 40
    // blueprints. Holding 40 is therefore enough and 39 is not.
    for (auto [held, can] : {std::pair{40, true}, std::pair{39, false}}) {
        // Without this the second pass would add 39 to the 40 already held and wrongly pass the
        // check.
        Profile().Resources.clear();
        UserProfileExtensions::AddResource(User(), "bp_m", held, "na", "na");
        EXPECT_EQ(RaceLooseController::CanUpgradeActiveCar(), can) << held;
    }
}

TEST_F(ResultDialogsTest, TheRetryAlertTakesItsPriceOnlyWhenTheGoldIsThere) {
    for (auto [gold, paid] : {std::pair{10, true}, std::pair{9, false}}) {
        Profile().Resources["gold"] = gold;
        auto* alert = ui->ShowDialog<RetryAlertController>("Alerts/RetryAlert");
        ASSERT_NE(alert, nullptr);
        // The price comes from the "retry_race_price" constant, which the fixture stores as the
        // text "10".
        EXPECT_EQ(alert->priceGold, 10);
        alert->OnClickGold();
        EXPECT_EQ(!alert->IsOpened(), paid) << gold;
        // Exactly 10 gold is enough and leaves 0. With 9 the alert stays open and nothing is
        // deducted, so no partial payment is made.
        EXPECT_EQ(UserProfileExtensions::GetResource(User(), "gold"), paid ? 0 : gold);
        // The unpaid alert is still up and has to be removed by hand.
        if (alert->IsOpened()) alert->Terminate();
        Frames(1);
    }
}

TEST_F(ResultDialogsTest, TheCupsPanelHidesItsTimerAtTheTopAndOtherwiseTellsTheNextGain) {
    config->Localization.push_back({"race_league_cups_info_panel_timer_label", "", "{0} in {1}"});
    config->Localization_dic["race_league_cups_info_panel_timer_label"] = &config->Localization.back();
    LocalizationManager::ClearCache();
    // Setting the last refresh to now means no recovery is due yet, so the pool keeps the value
    // given in the loop.
    Profile().raceLeagueCupsLastRefreshTime = GameDateTime::UtcNow();
    // The maximum is 10. A pool of 10 is full and needs no timer; a pool of 8 can take only 2
    // more, so the next gain reads 2 and not the full recovery of 5.
    for (auto [pool, timer] : {std::pair{10, false}, std::pair{8, true}}) {
        Profile().raceLeagueCupsValue = pool;
        auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
        Frames(2);
        auto* panel = dialog->gameObject().GetComponentInChildren<RaceLeagueCupsInfoPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->timerLayout->activeSelf(), timer) << pool;
        if (timer) {
            const std::string text = panel->timerLabel->text;
            // The template puts the gain first, so the text has to begin with its plus sign.
            EXPECT_EQ(text.rfind("+", 0), 0u) << text;
            EXPECT_NE(text.find("<b>2</b>"), std::string::npos) << text;
        }
        dialog->Terminate();
        Frames(1);
    }
}

// "0/10" and "+1 in 16 min 27 s" stood alone: nothing said they count league cups.
TEST_F(ResultDialogsTest, TheCupsPanelSaysWhatItCounts) {
    config->Localization.push_back({"race_result_cups_pool", "", "League cups to win"});
    config->Localization_dic["race_result_cups_pool"] = &config->Localization.back();
    LocalizationManager::ClearCache();
    auto* dialog = ui->ShowDialog<RaceLooseController>("RaceLoose");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    auto* panel = dialog->gameObject().GetComponentInChildren<RaceLeagueCupsInfoPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> captions;
    // Only direct children that are active and have a text of their own are collected. The counter
    // is left out because its digits are not a caption.
    for (engine::GameObject* child : panel->gameObject().children())
        if (auto* text = child->GetComponent<engine::ui::Text>(); text && child->activeInHierarchy() && text != panel->counterLabel.Get())
            captions.push_back(text->text);
    EXPECT_EQ(captions, std::vector<std::string>{"League cups to win"});
    dialog->Terminate();
    Frames(1);
}

// The wins-in-a-row alert had no body: a title, a line and Close, and the back key closes it.
TEST_F(ResultDialogsTest, TheWinsInARowAlertIsAPlainAlert) {
    auto* alert = ui->ShowDialog<WinsSuccessionAlertController>("Alerts/WinsSuccessionAlert");
    ASSERT_NE(alert, nullptr);
    std::vector<std::string> texts;
    // Looks at direct children only, so text nested deeper, for example inside a button, is not
    // counted.
    for (engine::GameObject* child : alert->gameObject().children())
        if (auto* text = child->GetComponent<engine::ui::Text>()) texts.push_back(text->text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Wins in a row");
    EXPECT_EQ(texts[1].find("stand"), std::string::npos) << texts[1];
    auto handle = alert->GetHandle<WinsSuccessionAlertController>();
    // The tap is read in the following frames. The handle turns false once the alert is gone,
    // where a raw pointer could not be tested.
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(handle) << "the back key closes it";
}

// One case of the cups video: the cups left in the pool, the cups already doubled today, and
// whether the button should show.
struct Offer {
    int pool, doubled;
    bool shown;
};

TEST_F(ResultDialogsTest, TheCupsVideoIsOfferedWithinTheDailyLimitAndThePool) {
    // The prize is 12 cups and the daily limit 3. A pool of 12 can just pay it again and 11
    // cannot; 2 doubled is still under the limit, while 3 has reached it.
    for (const Offer& o : {Offer{12, 2, true}, Offer{11, 2, false}, Offer{12, 3, false}}) {
        Profile().raceLeagueCupsValue = o.pool;
        Profile().AdsDoubleRewardLeaguePointCounter = o.doubled;
        auto* dialog = ui->ShowDialog<RaceRewardsLeagueController>("RaceRewardsLeague");
        auto prizes = std::make_shared<std::vector<ResourceItem>>(
            std::vector<ResourceItem>{{"silver", 500}, {"league_rating_points", 12}, {"crate_common", 1}});
        dialog->Initialize(prizes, true);
        Frames(10);
        ASSERT_EQ(dialog->Views().size(), 2u) << "the crate gets no view";
        // Views follow the order of the prizes, so index 0 is the silver, which never gets a video
        // button here, and index 1 the cups.
        EXPECT_FALSE(dialog->Views()[0]->IsAdsButtonShown());
        EXPECT_EQ(dialog->Views()[1]->IsAdsButtonShown(), o.shown) << o.pool << " " << o.doubled;
        // Next ends this dialog, so the following pass opens its own with the new profile values.
        dialog->OnClickToNext();
        Frames(1);
    }
}

TEST_F(ResultDialogsTest, AWatchedVideoPaysTheCupsOnceMoreOutOfThePool) {
    // The pool is more than large enough and nothing has been doubled yet, so the video is on
    // offer.
    Profile().raceLeagueCupsValue = 30;
    Profile().ReservedPrizes["league_rating_points"] = 12;
    ads->pays = true;
    auto* dialog = ui->ShowDialog<RaceRewardsLeagueController>("RaceRewardsLeague");
    auto prizes = std::make_shared<std::vector<ResourceItem>>(std::vector<ResourceItem>{{"league_rating_points", 12}});
    dialog->Initialize(prizes, true);
    Frames(5);
    ASSERT_EQ(dialog->Views().size(), 1u);
    ResourcePrizeContainer* view = dialog->Views()[0].Get();
    view->OnAdsButtonClick();
    view->OnAdsButtonClick();  // a second press asks for nothing more
    EXPECT_FALSE(view->IsAdsButtonShown());
    Frames(2);
    // The extra 12 cups leave the pool, 30 - 12 = 18, and join the reserved prize, 12 + 12 = 24.
    // The daily counter grows by the number of cups and not by one per video, so it ends at 12,
    // past the limit of 3 that was checked before the offer.
    EXPECT_EQ(Profile().raceLeagueCupsValue, 18);
    EXPECT_EQ(Profile().AdsDoubleRewardLeaguePointCounter, 12);
    EXPECT_EQ(Profile().ReservedPrizes["league_rating_points"], 24);
    // The profile is paid at once, but the number on the view runs up to it over time; two seconds
    // are enough to reach 24.
    Frames(60);
    EXPECT_EQ(view->ShownAmount(), 24);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), LogAppEventType::DoubleRewardGet), 1);
}

TEST_F(ResultDialogsTest, BothFormsTitleALostRaceAsALoss) {
    RaceData race;
    race.Origin = RaceOrigin::Tour;
    auto* dialog = ui->ShowDialog<RaceRewardsLeagueController>("RaceRewardsLeague");
    // This form takes the race and can therefore recognise a tour; the last argument says whether
    // it was won.
    dialog->Initialize(race, std::make_shared<std::vector<ResourceItem>>(), false);
    EXPECT_EQ(dialog->context->Title.Get(), LocalizationManager::Get("race_result_title_fail"));
    EXPECT_TRUE(dialog->context->IsTour.Get());
    auto* won = ui->ShowDialog<RaceRewardsLeagueController>("RaceRewardsLeague");
    won->Initialize(race, std::make_shared<std::vector<ResourceItem>>(), true);
    EXPECT_EQ(won->context->Title.Get(), LocalizationManager::Get("race_result_win"));
    auto* other = ui->ShowDialog<RaceRewardsLeagueController>("RaceRewardsLeague");
    // The form without a race has only the flag to choose its title by, and must arrive at the
    // same text.
    other->Initialize(std::make_shared<std::vector<ResourceItem>>(), false);
    EXPECT_EQ(other->context->Title.Get(), LocalizationManager::Get("race_result_title_fail"));
}

}  // namespace
