/** @file crate_missions_test.cpp The crate missions' rows, skips, prizes and main crate as a player meets them. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "career/user_shedulled_updates_manager.h"
#include "common/globals_fixture.h"
#include "common/tracked_records.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/crate_crown_slot_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/missions/crate_missions_controller.h"
#include "economy/missions/quest_item_controller.h"
#include "economy/missions/skip_crate_missions_alert_controller.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "engine/ui/controls.h"
#include "platform/ads_event.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/race_origin.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

using Result = SkipCrateMissionsAlertController::ResultTypes;

// Tests write the saved missions straight into the profile, open the dialog and then press its
// rows. Missions().Quests holds pairs of task id and progress, Progress the points towards the
// main crate, and Counter the running number of collected tasks.
class CrateMissionsTest : public testing_support::GlobalsTest {
protected:
    CrateMissionsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &CrateMissionsTest::OnLog));
        Frames(1);
    }
    ~CrateMissionsTest() override {
        // The handler points at this fixture, so it is taken off before the fixture's members are
        // gone.
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &CrateMissionsTest::OnLog));
        GlobalData::UserProfile.reset();
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    DataModel::CrateQuestStateData& Missions() { return Profile().CrateQuest; }
    int Held(const std::string& id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    Configurations& Config() { return const_cast<Configurations&>(*GlobalData::Configurations); }
    // Returns the row itself, so a test can change it in place. The reference should not be kept
    // across an addition to Quests, which may move the rows. An unknown id throws, which fails the
    // test at once.
    QuestsConfig& Row(int id) {
        for (auto& row : Config().Quests)
            if (row.id == id) return row;
        throw std::runtime_error("no quest row");
    }
    CrateMissionsController* Open() {
        auto* dialog = CrateMissionsController::Open();
        Frames(1);
        return dialog;
    }
    /// The rows as the player sees them, top to bottom: "+" for an empty place, else the task id.
    static std::vector<std::string> Rows(CrateMissionsController& dialog) {
        std::vector<std::string> rows;
        for (auto* child : dialog.parentItems->children()) {
            // Rebuilding the list can leave old rows among the children until their destruction is
            // carried out. Counting them would show tasks twice.
            if (child->IsPendingDestroy() || !child->activeSelf()) continue;
            auto* item = child->GetComponent<QuestItemController>();
            // A row with a task has a skip callback and an empty place has none, which is how the
            // two are told apart.
            rows.push_back(item->OnSkip ? std::to_string(item->Quest.Id) : "+");
        }
        return rows;
    }
    // Gives null when no row shows this task. The pointer is good until the list is rebuilt, so
    // tests ask again after an action that changes it.
    static QuestItemController* Item(CrateMissionsController& dialog, int id) {
        for (auto& handle : dialog.itemsControllers)
            if (handle && handle->Quest.Id == id) return handle.Get();
        return nullptr;
    }
    // Checks before each frame, so a condition that already holds costs none, and once more after
    // the last. It gives up after the limit and returns false instead of hanging, so callers wrap
    // it in an assertion.
    template <typename Condition>
    bool RunUntil(Condition condition, int limit = 300) {
        for (int i = 0; i < limit && !condition(); ++i) Frames(1);
        return condition();
    }
    SkipCrateMissionsAlertController* OpenedAlert() {
        for (auto* alert : engine().FindObjectsOfType<SkipCrateMissionsAlertController>())
            if (alert->IsOpened()) return alert;
        return nullptr;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    // Copies the event, since the reference is not meant to outlive the dispatch.
    void OnLog(Events::Event& e) { logs.push_back(static_cast<LogAppBasicEvent&>(e)); }

    std::vector<LogAppBasicEvent> logs;
    // As a member it is built before the constructor's body, so it is in place before anything
    // there can send a record.
    testing_support::TrackedRecords tracked;
};

// One saved task in a list of three places leaves two empty ones on top. QuestNextIndex picks the
// row that fills a place: at 3, pressing "+" adds task 3.
TEST_F(CrateMissionsTest, EmptyPlacesStandAboveTheTasksAndAddFillsOneFromTheTable) {
    Missions().Quests = {{2, 1}};
    Missions().QuestNextIndex = 3;
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"+", "+", "2"}));

    // Children are ordered from top to bottom, so the first one is an empty place.
    auto* empty = dialog->parentItems->children().front()->GetComponent<QuestItemController>();
    empty->ClickHandler();
    Frames(1);
    // The new task goes to the front of the saved list, which is why it appears above task 2.
    EXPECT_EQ(Missions().Quests.front().Id, 3);
    EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"+", "3", "2"}));
}

TEST_F(CrateMissionsTest, SavedTasksThatDoNotReadAreDroppedOrCountedAsNothing) {
    // An id without a row leaves its place empty; a negative progress reads as none; more tasks
    // than places are all listed.
    Missions().Quests = {{999, 1}, {2, -4}};
    auto* dialog = Open();
    EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"+", "+", "2"}));
    // The unknown task is removed from the profile too, and not merely hidden from the list.
    EXPECT_EQ(Missions().Quests.size(), 1u);
    EXPECT_TRUE(Logged("999"));
    EXPECT_EQ(Item(*dialog, 2)->progressText->text, "0/5");
    // The list is built on opening, so the dialog is closed and opened again to read the second
    // set of tasks.
    dialog->Close(false);
    Frames(1);

    Missions().Quests = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    dialog = Open();
    EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Two of five steps are done, so three fifths of the 10 gold remain to be paid: 6. Gold falls from
// 50 to 44, and the task is then full, which swaps the skip button for the one that collects the
// prize.
TEST_F(CrateMissionsTest, AStartedTaskShowsItsProgressAndSkipsForWhatIsLeftOfItsPrice) {
    // The price is set here so that the amounts below do not depend on the loaded row.
    Row(2).SkipPrice = "gold:10";
    Missions().Quests = {{2, 2}};
    // Brings the gold to exactly 50, whatever the new profile started with.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "gold", 50 - Held("gold"), "test", "na");
    auto* dialog = Open();
    QuestItemController* item = Item(*dialog, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->progressText->text, "2/5");
    EXPECT_TRUE(Shown(item->buttonStart));
    EXPECT_TRUE(Shown(item->buttonSkip));
    EXPECT_FALSE(Shown(item->buttonObtain));

    item->SkipHandler();
    Frames(1);
    SkipCrateMissionsAlertController* alert = OpenedAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->SkipPrice);
    EXPECT_EQ(alert->SkipPrice->Id, "gold");
    EXPECT_EQ(alert->SkipPrice->Amount, 6);  // ceil(0.6 x 10)
    alert->OnSkipBtnClickHandler();
    // The skip takes effect some frames after the press, so the test waits for the progress
    // itself.
    ASSERT_TRUE(RunUntil([&] { return Missions().Quests.front().Progress == 5; }));
    EXPECT_EQ(Held("gold"), 44);
    // The row is looked up again because the skip can rebuild the list and leave the earlier
    // pointer stale.
    item = Item(*dialog, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Shown(item->buttonObtain));
    EXPECT_FALSE(Shown(item->buttonSkip));
}

// The price is the full one times what is left of the target, rounded up. At 4.5 of 5 that is 10 x
// 0.5 / 5 = 1; at 2.5 of 10 it is 7.5, so 8; at 1 of 3 for 100 silver it is 66.7, so 67. Progress
// is held within the target: -3 costs the full 10, and 7 of 5 costs 0.
TEST_F(CrateMissionsTest, SkipPricesFollowTheProgressAndAnUnreadableOneCannotBePaid) {
    struct Case {
        float progress;
        int target;
        const char* price;
        int expected;  // -1: cannot be paid
    } cases[] = {{0, 5, "gold:10", 10}, {2, 5, "gold:10", 6}, {4.5f, 5, "gold:10", 1},
                 {7, 5, "gold:10", 0},  {-3, 5, "gold:10", 10}, {1, 3, "silver:100", 67},
                 // Whole numbers: 1 - 7/10 in floating point is above 0.3, which made 4.
                 {7, 10, "gold:10", 3}, {1400, 2000, "gold:10", 3}, {3, 10, "gold:10", 7}, {9, 10, "gold:10", 1},
                 {1, 3, "gold:9", 6}, {2.5f, 10, "gold:10", 8},
                 {0, 5, "gold:ten", -1}, {0, 5, "", -1}};
    for (const auto& c : cases) {
        QuestsConfig row;
        row.counterMax = c.target;
        row.SkipPrice = c.price;
        const auto price = SkipCrateMissionsAlertController::PriceFor({1, c.progress}, row);
        // No price and a price of 0 are not the same. An overfull task still has a price, with an
        // amount of 0, while "gold:ten" and an empty text give none.
        if (c.expected < 0) { EXPECT_FALSE(price) << c.price; }
        else {
            ASSERT_TRUE(price) << c.price;
            EXPECT_EQ(price->Amount, c.expected) << c.progress << " of " << c.target;
        }
    }
}

// Follows one rounding case of the table above through the real dialog: the alert must show 3, and
// the gold must fall by the same 3, from 50 to 47.
TEST_F(CrateMissionsTest, SevenOfTenShowsAndTakesThreeGoldForTheRest) {
    // The built-in "Score 2000 drift points" at 1400, skipped for 10 gold x 600 / 2000.
    Missions().Quests = {{4, 1400}};
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "gold", 50 - Held("gold"), "test", "na");
    auto* dialog = Open();
    Item(*dialog, 4)->SkipHandler();
    Frames(1);
    SkipCrateMissionsAlertController* alert = OpenedAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->SkipPrice);
    EXPECT_EQ(alert->SkipPrice->Amount, 3);
    alert->OnSkipBtnClickHandler();
    ASSERT_TRUE(RunUntil([&] { return Missions().Quests.front().Progress == 2000; }));
    EXPECT_EQ(Held("gold"), 47);
}

// The counter starts one below the daily limit, so the first video is allowed and the second alert
// finds its button off. Replacing task 2 takes it out without a successor: the place turns into
// "+" and the player fills it later.
TEST_F(CrateMissionsTest, AReplacementByVideoLeavesAnEmptyPlaceAndTheDailyLimitStopsTheVideo) {
    Missions().Quests = {{1, 0}, {2, 0}, {3, 0}};
    Profile().AdsReplacedCrateMissionCounter = 2;  // of 3 a day
    auto* dialog = Open();
    Item(*dialog, 2)->SkipHandler();
    Frames(1);
    SkipCrateMissionsAlertController* alert = OpenedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->adsBtn->interactable);
    // Another feature's video completing counts too: the placement is not looked at.
    AdsCallbackEvent done(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest,
                          SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(done);
    // The answer is handled over several frames; the shorter list is the sign that the replacement
    // went through.
    ASSERT_TRUE(RunUntil([&] { return Missions().Quests.size() == 2; }));
    EXPECT_EQ(Profile().AdsReplacedCrateMissionCounter, 3);
    EXPECT_EQ(Profile().DailyAdImpressionsCounter, 1);
    EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"+", "1", "3"}));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().EventType, LogAppEventType::Advertising);
    auto advertising = tracked.Last(LogAppEventType::Advertising);
    // The record's Counter agrees with the day's ad impressions, now 1, and not with the
    // replacements, now 3.
    EXPECT_EQ(advertising["Counter"], 1);
    EXPECT_EQ(advertising["Placement"], "MainScreen");

    Item(*dialog, 1)->SkipHandler();
    Frames(1);
    alert = OpenedAlert();
    ASSERT_NE(alert, nullptr);
    // The button is judged when the alert opens, after the counter has reached 3, so this needs a
    // new alert and not the earlier one.
    EXPECT_FALSE(alert->adsBtn->interactable) << "a fourth replacement today";
    // A dismissed or failed video changes nothing.
    for (auto type : {AdsCallbackEventType::Dismissed, AdsCallbackEventType::ErrorAdNotAvailable}) {
        AdsCallbackEvent answer(type, AdsTypes::RewardedVideo, AdsPlacementTypes::ChangeTask,
                                SourceAdvertisingInitiationType::MainScreen);
        EventManager::DispatchEvent(answer);
    }
    Frames(1);
    EXPECT_TRUE(alert->IsOpened());
    // Closing the alert is not a skip either: both tasks must still be there afterwards.
    alert->OnCloseBtnClickHandler();
    Frames(2);
    EXPECT_EQ(Missions().Quests.size(), 2u);
}

// Takes away whatever gold the profile holds, so even a small price is out of reach. The task must
// keep its progress of 0.
TEST_F(CrateMissionsTest, ASkipThePlayerCannotPayOpensTheGoldAlertAndChangesNothing) {
    Missions().Quests = {{2, 0}};
    UserProfileExtensions::RemoveResource(*GlobalData::UserProfile, "gold", Held("gold"), "test", "na");
    auto* dialog = Open();
    Item(*dialog, 2)->SkipHandler();
    Frames(1);
    OpenedAlert()->OnSkipBtnClickHandler();
    Frames(2);
    EXPECT_EQ(Missions().Quests.front().Progress, 0);
    bool goldAlert = false;
    for (auto* d : engine().FindObjectsOfType<DialogController>())
        goldAlert |= d->IsOpened() && d->gameObject().name().find("GoldAlert") != std::string::npos;
    EXPECT_TRUE(goldAlert);
}

// Collecting one finished task moves several things together: the silver, the points from 9 to 10,
// the counter from 20 to 21 and the saved list. The tenth point then has to reach both the dialog
// and the crown slot outside it.
TEST_F(CrateMissionsTest, TheTenthPrizeMakesTheMainCrateDueAndTheAnalyticsCountIt) {
    Missions().Quests = {{1, 3}, {2, 0}};
    Missions().Progress = 9;
    Missions().Counter = 20;
    // Cleared first, so that finding it set below proves the prize set it.
    GlobalData::UserProfile->needShowRateUsDialog = false;
    // The slot is made from a template, which has to be registered before it can be instantiated.
    CrateCrownSlotController::RegisterTemplate();
    auto* slot = ResourcesManager::InstantiateTemplate<CrateCrownSlotController>(nullptr, CrateCrownSlotController::kTemplatePath);
    ASSERT_NE(slot, nullptr);
    auto* dialog = Open();
    const int silver = Held("silver");
    Item(*dialog, 1)->ClickHandler();
    Frames(1);
    EXPECT_EQ(Held("silver"), silver + 800);
    EXPECT_EQ(Missions().Progress, 10);
    EXPECT_EQ(Missions().Counter, 21);
    EXPECT_EQ(Missions().Quests, (std::vector<DataModel::CrateQuestData>{{2, 0}}));
    EXPECT_TRUE(dialog->context->CrateCanClaim.Get());
    EXPECT_TRUE(slot->context->ShowOrangeMarker.Get());
    EXPECT_TRUE(GlobalData::UserProfile->needShowRateUsDialog);
    // Searches the whole log, since other events may follow the completion and the last entry need
    // not be this one.
    const auto done = std::find_if(logs.begin(), logs.end(),
                                   [](const auto& l) { return l.EventType == LogAppEventType::QuestCompleted; });
    ASSERT_NE(done, logs.end());
    auto keys = tracked.Keys(LogAppEventType::QuestCompleted);
    // Guards the step back by two below, which would be out of range on a shorter list. The two
    // keys must come last and in this order.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()), (std::vector<std::string>{"Type", "QuestCounter"}));
    auto record = tracked.Last(LogAppEventType::QuestCompleted);
    EXPECT_EQ(record["Type"], "win");
    EXPECT_EQ(record["QuestCounter"], 21);
}

TEST_F(CrateMissionsTest, AnExperiencePrizeIsAddedAtOnceAndSendsOneParticle) {
    // The garage owns the particle's template; a bare one stands in for it here.
    engine::ui::RegisterTemplate("Ui/Elements/AnimationParticles/ExpParticleCardUpgrade", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ResourceParticleAnimationController>();
    });
    Missions().Quests = {{2, 5}};
    auto* dialog = Open();
    // Read before the press, so the check is on the gain of 150.
    const int xp = Held("xp");
    int arrivals = 0;
    struct Arrivals {
        int* count;
        void On(Events::Event&) { ++*count; }
    } counter{&arrivals};
    // The listener points at a local object, so it has to be removed before the test returns. The
    // checks up to that removal are EXPECTs, which do not leave early.
    EventManager::AddEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION", Events::EventHandler::Bind(&counter, &Arrivals::On));
    Item(*dialog, 2)->ClickHandler();
    // No frame has run since the press: the experience is in the profile before the particle has
    // flown anywhere.
    EXPECT_EQ(Held("xp"), xp + 150);
    EXPECT_EQ(engine().FindObjectsOfType<ResourceParticleAnimationController>().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return arrivals > 0; }));
    // A second particle would arrive late, so a few more frames run before the arrivals are
    // counted for good.
    Frames(5);
    EXPECT_EQ(arrivals, 1);
    EventManager::RemoveEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION", Events::EventHandler::Bind(&counter, &Arrivals::On));
    EXPECT_TRUE(engine().FindObjectsOfType<CrateOpeningDialogController>().empty());
}

TEST_F(CrateMissionsTest, APrizeThatAdvancesItsOwnTaskIsPaidOnce) {
    // The built-in "Open 2 crates" pays "card_rare:2", a crate whose opening counts "open crate
    // any"; a task collecting experience that pays experience counts its own prize the same way.
    engine().CreateObject("Updates").AddComponent<UserShedulledUpdatesManager>();
    // The prize of 150 is more than the target of 100. If the task were still listed while its
    // prize is added, that prize alone could fill it again.
    QuestsConfig xp;
    xp.id = 90;
    xp.action = "collect";
    xp.subject = "xp";
    xp.counterMax = 100;
    xp.prize = "xp:150";
    xp.SkipPrice = "gold:10";
    // Added before the loop asks Row for a reference, as growing the list may move its rows.
    Config().Quests.push_back(xp);
    for (int id : {6, 90}) {
        const int target = Row(id).counterMax;
        // The task starts exactly at its target, ready to collect. The second task stays at 0 and
        // must be the one left over.
        Missions().Quests = {{id, static_cast<float>(target)}, {1, 0}};
        Missions().Progress = 0;
        Missions().Counter = 0;
        const int xpBefore = Held("xp");
        auto* dialog = Open();
        // Presses three times, as an impatient player would. Once the task is gone Item gives null
        // and the press falls away; if the row came back, the next press would pay again and the
        // counters would show it.
        for (int press = 0; press < 3; ++press) {
            if (QuestItemController* row = Item(*dialog, id)) row->ClickHandler();
            Frames(1);
            // Task 6 pays a crate, whose window is closed between presses so that it does not
            // stand over the next one.
            for (auto* crate : engine().FindObjectsOfType<CrateOpeningDialogController>())
                if (crate->IsOpened()) crate->OnClose();
            Frames(1);
        }
        EXPECT_EQ(Missions().Quests, (std::vector<DataModel::CrateQuestData>{{1, 0}})) << id;
        EXPECT_EQ(Missions().Progress, 1) << id;
        EXPECT_EQ(Missions().Counter, 1) << id;
        // Experience is checked for task 90 alone, whose prize is exactly that.
        if (id == 90) {
            EXPECT_EQ(Held("xp"), xpBefore + 150);
        }
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(CrateMissionsTest, TheCopyTheCrateDialogSendsHoldsTheBookkeeping) {
    // The crediting sends the server copy right after "LEAGUE_CRATES_UPDATED": the profile then
    // must already show the collected task gone and the main crate's points spent.
    struct Snapshot {
        // Points at the live missions, while seen keeps copies, so each entry holds the state at
        // the moment of the event and not the final one.
        DataModel::CrateQuestStateData* missions;
        std::vector<DataModel::CrateQuestStateData> seen;
        void On(Events::Event&) { seen.push_back(*missions); }
    } snapshot{&Missions(), {}};
    EventManager::AddEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
    Missions().Quests = {{8, 1}, {6, 0}};  // "Upgrade 1 card" done, paying "crate_silver"
    Missions().Progress = 9;
    Missions().Counter = 4;
    auto* dialog = Open();
    Item(*dialog, 8)->ClickHandler();
    Frames(1);
    ASSERT_EQ(snapshot.seen.size(), 1u);
    // At the event task 8 is already gone and task 6 stands at 1, because the crate just paid
    // counts as an opened one. The point and the counter have moved as well, from 9 to 10 and from
    // 4 to 5.
    EXPECT_EQ(snapshot.seen[0].Quests, (std::vector<DataModel::CrateQuestData>{{6, 1}}));
    EXPECT_EQ(snapshot.seen[0].Progress, 10);
    EXPECT_EQ(snapshot.seen[0].Counter, 5);

    for (auto* crate : engine().FindObjectsOfType<CrateOpeningDialogController>())
        if (crate->IsOpened()) crate->OnClose();
    Frames(1);
    // One main crate is one opening: "Open 2 crates" moves by one, not two.
    dialog->ClaimMainPrizeHandler();
    Frames(1);
    ASSERT_EQ(snapshot.seen.size(), 2u);
    EXPECT_EQ(snapshot.seen[1].Progress, 0);
    EXPECT_EQ(Missions().Quests, (std::vector<DataModel::CrateQuestData>{{6, 2}}));
    EventManager::RemoveEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
}

// The values come from the silver crate of the Rookie league in the loaded configuration, so
// changing that row changes what is expected here.
TEST_F(CrateMissionsTest, CrateInfoShowsTheMainCrateWithoutBuyButtons) {
    auto* dialog = Open();
    dialog->CrateInfoHandler();
    Frames(1);
    LeagueMarketCrateInfoController* info = nullptr;
    for (auto* d : engine().FindObjectsOfType<LeagueMarketCrateInfoController>())
        if (d->IsOpened()) info = d;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->crateTitle->text, "Silver crate");
    EXPECT_EQ(info->silverLabel->text, "200");
    EXPECT_EQ(info->cardsLabel->text, "5");
    EXPECT_EQ(info->leagueTitle->text, "Rookie");
    EXPECT_FALSE(info->context.ShowButtons);
}

// Taking the main crate sets the points to 0: from 12 the 2 extra are lost. The cumulative key
// crate does the opposite and keeps its rest, so the two must not share this step.
TEST_F(CrateMissionsTest, TheMainCrateOpensOnlyFromTenPointsAndDropsThePointsAboveThem) {
    Missions().Progress = 9;
    auto* dialog = Open();
    dialog->ClaimMainPrizeHandler();
    Frames(1);
    EXPECT_TRUE(engine().FindObjectsOfType<CrateOpeningDialogController>().empty());
    EXPECT_EQ(Missions().Progress, 9);

    Missions().Progress = 12;
    // The points were changed under an open dialog, which has to be refreshed before its context
    // can show them.
    dialog->ShowItems();
    EXPECT_TRUE(dialog->context->CrateCanClaim.Get());
    dialog->ClaimMainPrizeHandler();
    Frames(1);
    EXPECT_EQ(Missions().Progress, 0);
    EXPECT_FALSE(dialog->context->CrateCanClaim.Get());
    EXPECT_EQ(dialog->context->ProgressTitle.Get(), "0/10");
    EXPECT_EQ(engine().FindObjectsOfType<CrateOpeningDialogController>().size(), 1u);
}

TEST_F(CrateMissionsTest, WithoutACrateRowForTheLeagueTheClaimDoesNothing) {
    Missions().Progress = 10;
    // The points are enough for a claim, so the missing row is the one thing that can stop it. The
    // claim must find that out before it spends them; otherwise the player would lose 10 points
    // for no crate.
    std::erase_if(Config().LeagueCrates, [](const LeagueCratesConfig& r) { return r.type == "silver"; });
    auto* dialog = Open();
    dialog->ClaimMainPrizeHandler();
    Frames(1);
    EXPECT_EQ(Missions().Progress, 10);
    EXPECT_TRUE(engine().FindObjectsOfType<CrateOpeningDialogController>().empty());
}

// Pressing a task that is not finished leads to where it can be done. For task 8, upgrading a
// card, that is the card inventory, and the missions dialog goes away.
TEST_F(CrateMissionsTest, StartSendsThePlayerToTheTasksSourceAndCloses) {
    Missions().Quests = {{7, 0}, {8, 0}};  // collect silver; upgrade an upgrade card
    auto* dialog = Open();
    // Taken before the press, because the dialog is destroyed by it and the raw pointer could not
    // be asked afterwards.
    const auto handle = dialog->GetHandle<CrateMissionsController>();
    Item(*dialog, 8)->ClickHandler();
    Frames(1);
    EXPECT_FALSE(handle);
    bool inventory = false;
    for (auto* d : engine().FindObjectsOfType<DialogController>())
        inventory |= d->IsOpened() && d->gameObject().name() == DialogNameConstants::CARDS_INVENTORY;
    EXPECT_TRUE(inventory);
}

// No dialog is opened: the race result writes straight to the saved tasks. One won race moves
// tasks 1 and 2 by one each, and task 3, which counts something else, stays at 0.
TEST_F(CrateMissionsTest, AWonCrowdRaceAdvancesTheBuiltInWinAndFinishTasks) {
    Missions().Quests = {{1, 0}, {2, 0}, {3, 0}};
    DataModel::CarData car;
    DataModelUtils::UpdateRaceResultQuestsAndMissions(true, true, car, RaceOrigin::CrowdRaces, 0, 0, 0, 0);
    EXPECT_EQ(Missions().Quests, (std::vector<DataModel::CrateQuestData>{{1, 1}, {2, 1}, {3, 0}}));
}

}  // namespace
