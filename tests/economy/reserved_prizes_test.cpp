/** @file reserved_prizes_test.cpp The reserved race prizes: what the check stores, where crates go, the flights and the withheld counter events. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "crates_fixture.h"
#include "economy/level_up_user_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/no_free_crate_slots_alert_controller.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "profile/race_progress_data.h"
#include "state/localization_manager.h"

namespace {

using crates_test::BusRecorder;
namespace ui = engine::ui;

// The order counts, because the list is compared whole with the events as they were heard.
const std::vector<std::string> kRefresh{"SILVER_UPDATED", "GOLD_UPDATED", "PLAYER_EXP_UPDATED", "LEAGUE_RATING_UPDATED",
                                        "CAR_RANK_UPDATED", "LEAGUE_CRATES_UPDATED"};

// Fixture for the recipient of reserved prizes. A test fills the profile, starts a BusRecorder if
// it cares about events, and then calls Recipient(), during which the record is checked and
// stored. What was stored can be read straight after that call, while flights, counter events and
// alerts need frames, usually run by UntilLanded(). A test that loops over cases destroys its
// recipient and runs a frame before building the next one.
class ReservedPrizes : public crates_test::CratesTest {
protected:
    /// A hub-like screen: the recipient with every anchor, built with the record as it stands.
    RecipientReservedPrizesController& Recipient(bool silent = false) {
        // The fields below are filled inside the build, after the component is added, so
        // silentMode and the anchors are in place when the check runs at its end.
        engine().BeginBuild();
        auto& root = engine().CreateObject("Hub");
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::RectTransform>();
        // Makes a 10 by 10 child at the given x, anchored to the parent's lower left corner.
        // Different x values keep the start and the targets of the flights apart.
        auto point = [this, &root](const char* name, float x) -> engine::GameObject& {
            auto& object = engine().CreateObject(name, &root);
            auto& rect = object.AddComponent<ui::RectTransform>();
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.offsetMin = {x, 0};
            rect.offsetMax = {x + 10, 10};
            return object;
        };
        auto& r = root.AddComponent<RecipientReservedPrizesController>();
        r.silentMode = silent;
        r.animationPanel = point("Flights", 0).GetHandle();
        auto& blocker = point("Blocker", 0);
        // Hidden from the start, so a blocker seen later was raised by the recipient itself.
        blocker.SetActive(false);
        r.tabBlocker = blocker.GetHandle();
        r.startPos = point("Start", 100).GetHandle();
        r.silverPos = point("Silver", 200).GetHandle();
        r.goldPos = point("Gold", 210).GetHandle();
        r.expPos = point("Exp", 220).GetHandle();
        r.leaguePos = point("Cups", 230).GetHandle();
        r.carPos = point("Car", 240).GetHandle();
        // Four anchors at x 300, 310, 320 and 330, one for each crate slot of the profile.
        for (int i = 0; i < 4; ++i) r.cratesPos.push_back(point("Slot", 300 + 10.0f * i).GetHandle());
        engine().EndBuild();
        recipient = r.GetHandle<RecipientReservedPrizesController>();
        return r;
    }
    // The handle is tested first, so this is false before a recipient has been built.
    bool BlockerShown() const { return recipient && recipient->tabBlocker->activeSelf(); }
    // Texts of the particles still in flight. Those pending destruction are skipped, since they
    // have landed but are still listed; a particle without a label gives an empty text and so
    // still counts.
    std::vector<std::string> ParticleTexts() {
        std::vector<std::string> texts;
        for (auto* object : engine().AllObjects())
            if (auto* p = object->GetComponent<ResourceParticleAnimationController>(); p && !object->IsPendingDestroy())
                texts.push_back(p->amountText ? p->amountText->text : "");
        return texts;
    }
    /// Frames until the flights are over, at most a few seconds of them.
    void UntilLanded() {
        // Both conditions are needed: flights start one after another, so a moment without
        // particles is not yet the end while the blocker is up. After 200 frames it returns
        // without failing, and the caller's own checks must notice.
        for (int i = 0; i < 200 && (BlockerShown() || !ParticleTexts().empty()); ++i) Frames(1);
    }
    // Skips a dialog that is closing, so one closed in an earlier case is not taken for a new one.
    LevelUpUserController* LiveLevelUp() {
        for (auto* object : engine().AllObjects())
            if (auto* d = object->GetComponent<LevelUpUserController>(); d && !object->IsPendingDestroy()) return d;
        return nullptr;
    }
    // Indexes in stored order, not sorted: a crate put into slot 2 after 0, 1 and 3 gives 0, 1, 3,
    // 2.
    std::vector<int> SlotIndexes() {
        std::vector<int> indexes;
        for (const auto& slot : profile().CrateSlots) indexes.push_back(slot.slotIndex);
        return indexes;
    }

    // Follows the latest recipient built; a test that loops replaces it with each case.
    engine::Handle<RecipientReservedPrizesController> recipient;
};

TEST_F(ReservedPrizes, AnEmptyRecordRefreshesEveryCounterInOrderAndSavesNothing) {
    // The recorder must exist before Recipient(), which raises the events. SAVE_GAME is listened
    // for as well, so equality with kRefresh also proves that nothing was saved.
    BusRecorder bus({"SILVER_UPDATED", "GOLD_UPDATED", "PLAYER_EXP_UPDATED", "LEAGUE_RATING_UPDATED", "CAR_RANK_UPDATED",
                     "LEAGUE_CRATES_UPDATED", "SAVE_GAME"});
    Recipient();
    EXPECT_EQ(bus.heard(), kRefresh);
    EXPECT_FALSE(BlockerShown());
}

TEST_F(ReservedPrizes, TheCheckCreditsEverythingBeforeItsOneSaveSoNothingWaitsForAFlight) {
    // Zeroed so that the totals below come from the reserve alone, apart from silver, which starts
    // at 100 and must reach 600.
    for (const char* id : {"silver", "gold", "lucky_chip", "key_for_crate", "league_rating_points"}) Set(id, 0);
    Set("silver", 100);
    // Car experience is counted in two places: the reserved 4 must raise both the active car's
    // FinishCount and the FinishCounter of this entry.
    profile().SeriesCarRewards.push_back({});
    profile().SeriesCarRewards.back().CarModel = "car_0";
    profile().ReservedPrizes = {{"silver", 500},     {"gold", 7},        {"xp", 30},
                                {"carXP", 4},        {"lucky_chip", 2},  {"lucky_chip_event", 3},
                                {"key_for_crate", 2}, {"league_rating_points", 12}};
    BusRecorder bus({"SAVE_GAME"});
    Recipient();
    EXPECT_EQ(bus.count("SAVE_GAME"), 1);
    EXPECT_TRUE(profile().ReservedPrizes.empty());
    const struct {
        // The two lucky chip entries end in one resource: 2 from lucky_chip and 3 from
        // lucky_chip_event make 5.
        const char* id;
        int amount;
    } expected[] = {{"silver", 600}, {"gold", 7}, {"lucky_chip", 5}, {"key_for_crate", 2}, {"league_rating_points", 12}};
    for (const auto& e : expected) EXPECT_EQ(Resource(e.id), e.amount) << e.id;
    EXPECT_EQ(user().Cars.front()->FinishCount, 4) << "car experience to the active car";
    EXPECT_EQ(profile().SeriesCarRewards.back().FinishCounter, 4);
    EXPECT_EQ(user().deltaCupsForStaticCrates, 12);
    // No frame has run yet, so the amounts checked above were stored while the flights were still
    // to come.
    EXPECT_TRUE(BlockerShown());
    UntilLanded();
    EXPECT_FALSE(BlockerShown());
}

TEST_F(ReservedPrizes, CratesTakeTheFreeSlotsAndTheSurplusWaitsLastReservedFirst) {
    // The reserve is a sorted map, so crate_gold_1 is handled before crate_silver_1. With slots 0
    // to 2 taken, gold gets slot 3 and silver becomes surplus. With all four taken, the three
    // crates are listed in reverse, silver first. A reserved count of 0 gives no crate at all.
    const struct {
        std::vector<int> taken;
        std::map<std::string, int> reserved;
        std::vector<int> slots;
        std::vector<std::string> surplus;
    } cases[] = {
        {{}, {{"crate_silver_1", 2}}, {0, 1}, {}},
        {{0, 1, 3}, {{"crate_silver_1", 1}}, {0, 1, 3, 2}, {}},
        {{0, 1, 2}, {{"crate_gold_1", 1}, {"crate_silver_1", 1}}, {0, 1, 2, 3}, {"crate_silver_1"}},
        {{0, 1, 2, 3}, {{"crate_gold_1", 1}, {"crate_gold_2", 1}, {"crate_silver_1", 1}}, {0, 1, 2, 3},
         {"crate_silver_1", "crate_gold_2", "crate_gold_1"}},
        {{}, {{"crate_silver_1", 0}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.slots));
        profile().CrateSlots.clear();
        for (int index : c.taken) AddSlot("crate_gold_2", index);
        profile().ReservedPrizes = c.reserved;
        auto& r = Recipient();
        EXPECT_EQ(SlotIndexes(), c.slots);
        std::vector<std::string> surplus;
        for (const auto& crate : r.SurplusCrates()) surplus.push_back(crate.Id.value_or(""));
        EXPECT_EQ(surplus, c.surplus);
        // Destroying the recipient and running a frame keeps it from reacting to the profile
        // changes of the next case.
        engine().Destroy(r.gameObject());
        Frames(1);
    }
}

TEST_F(ReservedPrizes, ACrateResourceStandsForItsTypeInTheCurrentLeagueAndAnUnknownCrateStays) {
    // The rating picks the league: at 350 the plain crate_silver is stored as crate_silver_2. It
    // has to be set before the recipient is built, because the crate is resolved then.
    Set("league_rating_points", 350);
    profile().ReservedPrizes = {{"crate_silver", 1}, {"crate_nothing", 2}};
    Recipient();
    ASSERT_EQ(profile().CrateSlots.size(), 1u);
    EXPECT_EQ(profile().CrateSlots.front().Id, "crate_silver_2");
    // The unknown id keeps its full count of 2, while the entry that was placed is gone from the
    // record.
    EXPECT_EQ(profile().ReservedPrizes, (std::map<std::string, int>{{"crate_nothing", 2}}));
    EXPECT_TRUE(Logged("crate_nothing"));
}

TEST_F(ReservedPrizes, EachCounterRisesWhenItsParticleLandsNotWhenTheAmountIsStored) {
    profile().ReservedPrizes = {{"silver", 500}, {"league_rating_points", 12}, {"crate_silver_1", 1}};
    BusRecorder bus({"SILVER_UPDATED", "LEAGUE_RATING_UPDATED", "LEAGUE_CRATES_UPDATED"});
    Recipient();
    EXPECT_TRUE(bus.heard().empty()) << "stored changes under the blocker raise no refresh";
    // Three prizes are reserved but one particle is in the air: the cups and the crate start
    // later, in turn.
    EXPECT_EQ(ParticleTexts(), (std::vector<std::string>{"+500"}));
    UntilLanded();
    // Exact equality also shows that each counter was refreshed once, in the order of the flights.
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SILVER_UPDATED", "LEAGUE_RATING_UPDATED", "LEAGUE_CRATES_UPDATED"}));
}

TEST_F(ReservedPrizes, LostCupsFlyBackWithAMinusAndLowerTheStaticDelta) {
    Set("league_rating_points", 100);
    profile().ReservedPrizes = {{"league_rating_points", -15}};
    BusRecorder bus({"LEAGUE_RATING_UPDATED"});
    auto& r = Recipient();
    // The loss is stored at once, 100 - 15 = 85, and the delta takes the same signed amount.
    EXPECT_EQ(user().deltaCupsForStaticCrates, -15);
    EXPECT_EQ(Resource("league_rating_points"), 85);
    EXPECT_EQ(ParticleTexts(), (std::vector<std::string>{"-15"}));
    for (auto* object : engine().AllObjects())
        if (auto* p = object->GetComponent<ResourceParticleAnimationController>()) {
            // A loss is marked by the inverse flag, not by swapped points: the end is still the
            // cups counter, as it would be for a gain.
            EXPECT_TRUE(p->inverse);
            EXPECT_EQ(p->end.Get(), r.leaguePos.Get());
        }
    UntilLanded();
    // Compare the gain, which raises this event once, on landing.
    EXPECT_GT(bus.count("LEAGUE_RATING_UPDATED"), 1) << "a reversed flight refreshes on every frame";
}

TEST_F(ReservedPrizes, ChangesByOthersRefreshOnlyWithoutTheBlockerAndWhileListening) {
    profile().ReservedPrizes = {{"gold", 5}};
    auto& r = Recipient();
    BusRecorder bus({"SILVER_UPDATED", "GOLD_UPDATED", "PLAYER_EXP_UPDATED", "PLAYER_EXP_UPDATED_FOR_ANIMATION"});
    // The gold is still flying here, so the blocker is up and the silver must not refresh its
    // counter.
    UserProfileExtensions::AddResource(user(), "silver", 10, "test", "na");
    EXPECT_TRUE(bus.heard().empty()) << "under the blocker";
    UntilLanded();
    // Drops the event raised by the landing gold, leaving just those of the two changes below.
    bus.clear();
    UserProfileExtensions::AddResource(user(), "silver", 10, "test", "na");
    UserProfileExtensions::AddResource(user(), "xp", 10, "test", "na");
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SILVER_UPDATED", "PLAYER_EXP_UPDATED", "PLAYER_EXP_UPDATED_FOR_ANIMATION"}));
    bus.clear();
    // Switches off the listening itself; the blocker is already down, so the silence comes from
    // this flag.
    r.usingOnResourcesUpdated = false;
    UserProfileExtensions::AddResource(user(), "gold", 10, "test", "na");
    EXPECT_TRUE(bus.heard().empty());
}

TEST_F(ReservedPrizes, AHugeReservedCountPlacesTheFreeSlotsAndOneSurplusAndDropsTheRest) {
    // For one crate id the limit is the free slots plus one surplus. With 2 slots taken and
    // 2147483647 reserved, two crates are placed, one is surplus and the rest are dropped. The
    // largest int shows that neither time nor memory may grow with the count.
    const struct {
        int taken, reserved;
        std::size_t slots, surplus;
    } cases[] = {{0, 3, 3, 0}, {0, 5, 4, 1}, {0, 1'000'000, 4, 1}, {2, 2147483647, 4, 1}, {4, 2147483647, 4, 1}};
    for (const bool silent : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.taken << " taken, " << c.reserved << " reserved, silent " << silent);
            profile().CrateSlots.clear();
            for (int i = 0; i < c.taken; ++i) AddSlot("crate_gold_2", i);
            profile().ReservedPrizes = {{"crate_silver_1", c.reserved}};
            auto& r = Recipient(silent);
            EXPECT_EQ(profile().CrateSlots.size(), c.slots);
            // Silent mode offers no surplus crate, though the slots fill in the same way.
            EXPECT_EQ(r.SurplusCrates().size(), silent ? 0u : c.surplus);
            EXPECT_TRUE(profile().ReservedPrizes.empty());
            // The message is due once the count passes free slots plus one: with none taken, 5
            // fits as four placed and one surplus, while 1000000 does not.
            if (c.reserved > 4 - c.taken + 1) {
                EXPECT_TRUE(Logged("find no slot: they are dropped"));
            }
            engine().Destroy(r.gameObject());
            Frames(1);
        }
}

TEST_F(ReservedPrizes, ASlotOfAnUnknownCrateIsFreedIntoTheReservedPrizesAndAWonCrateTakesIt) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        profile().CrateSlots.clear();
        // Slots 0 to 2 hold the unknown crate and slot 3 a known one, so the four slots are full
        // until the unknown ones are cleared.
        for (int i = 0; i < 4; ++i) AddSlot(i == 3 ? "crate_gold_2" : "crate_retired", i);
        profile().CrateSlots.push_back({});  // no id at all
        profile().CrateSlots.back().slotIndex = 4;
        profile().ReservedPrizes = {{"crate_silver_1", 1}};
        BusRecorder bus({"SAVE_GAME"});
        auto& r = Recipient(silent);
        std::vector<std::string> ids;
        for (const auto& slot : profile().CrateSlots) ids.push_back(slot.Id.value_or("") + "@" + std::to_string(slot.slotIndex));
        // Clearing must come before placing: otherwise the silver crate would find no slot and
        // become surplus. It takes the lowest freed index, 0, and is stored behind the crate that
        // stayed.
        EXPECT_EQ(ids, (std::vector<std::string>{"crate_gold_2@3", "crate_silver_1@0"})) << "the won crate takes a freed slot";
        // Three slots give a count of 3. The slot without an id has no name to be kept under, so
        // it leaves no entry.
        EXPECT_EQ(profile().ReservedPrizes, (std::map<std::string, int>{{"crate_retired", 3}})) << "kept until a row names it";
        EXPECT_TRUE(r.SurplusCrates().empty());
        EXPECT_GE(bus.count("SAVE_GAME"), 1);
        EXPECT_TRUE(Logged("\"crate_retired\", which names no LeagueCrates row"));
        engine().Destroy(r.gameObject());
        Frames(1);
    }
}

TEST_F(ReservedPrizes, TheSurplusCrateGetsASlotOnlyIfTheAlertLeavesOneFree) {
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed);
        profile().CrateSlots.clear();
        for (int i = 0; i < 3; ++i) AddSlot("crate_gold_2", i);
        // Gold sorts first and takes the last slot, 3, which leaves silver as the surplus crate.
        profile().ReservedPrizes = {{"crate_gold_1", 1}, {"crate_silver_1", 1}};
        auto& r = Recipient();
        NoFreeCrateSlotsAlertController* alert = nullptr;
        // The alert comes up some frames after the build, so the wait is bounded and the ASSERT
        // below stops the test before a null alert is used.
        for (int i = 0; i < 200 && !alert; ++i) {
            Frames(1);
            alert = engine().FindObjectOfType<NoFreeCrateSlotsAlertController>();
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->crateConfig.id, "crate_silver_1") << "the crate that found no slot";
        EXPECT_TRUE(BlockerShown());
        // Removes the entry with index 1 while the alert is open. The slots are looked at again
        // after closing, so silver lands in slot 1; without this the surplus crate is not granted.
        if (freed) profile().CrateSlots.erase(profile().CrateSlots.begin() + 1);
        alert->Close(true);
        UntilLanded();
        std::vector<std::string> ids;
        for (const auto& slot : profile().CrateSlots) ids.push_back(slot.Id.value_or("") + "@" + std::to_string(slot.slotIndex));
        if (freed)
            EXPECT_EQ(ids, (std::vector<std::string>{"crate_gold_2@0", "crate_gold_2@2", "crate_gold_1@3", "crate_silver_1@1"}));
        else
            EXPECT_EQ(ids, (std::vector<std::string>{"crate_gold_2@0", "crate_gold_2@1", "crate_gold_2@2", "crate_gold_1@3"}));
        // The recipient must be gone before the next pass rewrites the slots.
        engine().Destroy(r.gameObject());
        Frames(1);
    }
}

TEST_F(ReservedPrizes, TheAlertsCrateShowsItsInfoWithoutBuyButtons) {
    // With every slot taken, the single reserved crate is certain to be surplus and to bring up
    // the alert.
    for (int i = 0; i < 4; ++i) AddSlot("crate_gold_2", i);
    profile().ReservedPrizes = {{"crate_silver_1", 1}};
    Recipient();
    NoFreeCrateSlotsAlertController* alert = nullptr;
    for (int i = 0; i < 200 && !alert; ++i) {
        Frames(1);
        alert = engine().FindObjectOfType<NoFreeCrateSlotsAlertController>();
    }
    ASSERT_NE(alert, nullptr);
    alert->OnClickCrate();
    Frames(1);
    auto* info = engine().FindObjectOfType<LeagueMarketCrateInfoController>();
    ASSERT_NE(info, nullptr);
    // The title uses the crate's type without its league number; the league has a label of its
    // own.
    EXPECT_EQ(info->crateTitle->text, LocalizationManager::Get("crate_silver"));
    EXPECT_EQ(info->leagueTitle->text, LocalizationManager::Get("league_1"));
    EXPECT_EQ(info->silverLabel->text, "200");
    EXPECT_EQ(info->cardsLabel->text, "10");
    EXPECT_FALSE(info->context.ShowButtons);
}

TEST_F(ReservedPrizes, SilentModeStoresAndPlacesAtOnceWithNothingFlying) {
    for (int i = 0; i < 3; ++i) AddSlot("crate_gold_2", i);
    for (const char* id : {"silver", "lucky_chip", "key_for_crate"}) Set(id, 0);
    profile().ReservedPrizes = {{"silver", 40}, {"lucky_chip", 2}, {"key_for_crate", 1}, {"crate_silver_1", 2}};
    BusRecorder bus({"SAVE_GAME", "SILVER_UPDATED"});
    auto& r = Recipient(true);
    // One save and no SILVER_UPDATED: in this mode the stored silver is not announced on the bus.
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SAVE_GAME"}));
    EXPECT_EQ(Resource("silver"), 40);
    EXPECT_EQ(Resource("lucky_chip"), 2);
    EXPECT_EQ(Resource("key_for_crate"), 1);
    // Slot 3 was the one free slot for two crates. The second is neither placed nor listed as
    // surplus, so no alert can offer it later.
    EXPECT_EQ(SlotIndexes(), (std::vector<int>{0, 1, 2, 3})) << "one placed, the surplus not granted";
    EXPECT_TRUE(r.SurplusCrates().empty());
    EXPECT_TRUE(ParticleTexts().empty());
    EXPECT_FALSE(BlockerShown());
}

TEST_F(ReservedPrizes, LeavingMidFlightLosesNothingAndDropsTheBlocker) {
    for (const char* id : {"lucky_chip", "key_for_crate"}) Set(id, 0);
    profile().ReservedPrizes = {{"lucky_chip", 3}, {"key_for_crate", 2}};
    auto& r = Recipient();
    // One frame puts the flights under way before the component is disabled.
    Frames(1);
    r.SetEnabled(false);
    EXPECT_FALSE(BlockerShown());
    // The amounts were credited by the check, so stopping the flights takes nothing away.
    EXPECT_EQ(Resource("lucky_chip"), 3);
    EXPECT_EQ(Resource("key_for_crate"), 2);
}

}  // namespace

namespace {

TEST_F(ReservedPrizes, TheLevelUpOpensFromTheExperienceBeforeTheReserveOnceTheFlightsEnd) {
    // Level 2 begins at 300 experience, the threshold that the cases below are built around.
    tables["Levels"] = {{{"index", 1}, {"minExp", 0}, {"prize", "silver:750"}, {"prizeVip", "gold:6"}},
                        {{"index", 2}, {"minExp", 300}, {"prize", "silver:1000"}, {"prizeVip", "gold:7"}}};
    Use();
    LevelUpUserController::RegisterTemplate();
    ui->ShowScreen(ScreenType::Map, {}, false);
    // 290 + 20 = 310 crosses 300, and 290 + 10 = 300 reaches it exactly, which is enough. 200 + 20
    // = 220 falls short, and 310 was past the threshold before the reserve was added, so neither
    // opens a level-up.
    const struct {
        int xp;
        int reserved;
        bool levelUp;
    } cases[] = {{290, 20, true}, {290, 10, true}, {200, 20, false}, {310, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.xp) + "+" + std::to_string(c.reserved));
        Set("xp", c.xp);
        profile().ReservedPrizes = {{"xp", c.reserved}, {"silver", 50}};
        auto& r = Recipient();
        Frames(1);
        // The experience is already stored at this point, but the dialog has to wait for the
        // flights.
        EXPECT_EQ(LiveLevelUp(), nullptr) << "not while the prizes fly";
        UntilLanded();
        LevelUpUserController* levelUp = LiveLevelUp();
        EXPECT_EQ(levelUp != nullptr, c.levelUp);
        if (levelUp) {
            // The old value must be the one from before the reserve. Read after the flights, the
            // profile would give 310 for both, and the step over 300 would be lost.
            EXPECT_EQ(levelUp->oldPlayerXP, c.xp);
            EXPECT_EQ(levelUp->newPlayerXP, c.xp + c.reserved);
            // Closed here so that the next case starts without a live dialog.
            levelUp->Close(true);
        }
        engine().Destroy(r.gameObject());
        Frames(1);
    }
}

}  // namespace
