/** @file crate_opening_dialog_test.cpp A crate credited before its reveal, the reveal as the player sees it, the offer and the close. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "core/event_manager.h"
#include "economy/ads_card_crate_dialog_item.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/crate_opening_links.h"
#include "engine/game_object.h"
#include "platform/ads_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceItem;
using Sequence = CrateOpeningDialogController::CrateOpeningSequence;

/// The order of the named events and the analytics the dialog sends.
class Recorder {
public:
    // The named events and the log events end up in one list, names, so a test can compare their
    // order across kinds. The full log events are kept apart in logs.
    Recorder() {
        for (const char* name : {"SAVE_GAME", "LEAGUE_CRATES_UPDATED", "RATE_US"})
            EventManager::AddEventListener(name, Events::EventHandler::Bind(this, &Recorder::OnNamed));
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &Recorder::OnLog));
    }
    ~Recorder() {
        // The list must match the constructor's. A recorder is a local of its test, and a handler
        // left behind would be called on a dead object.
        for (const char* name : {"SAVE_GAME", "LEAGUE_CRATES_UPDATED", "RATE_US"})
            EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, &Recorder::OnNamed));
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &Recorder::OnLog));
    }
    std::vector<std::string> names;
    std::vector<LogAppBasicEvent> logs;

private:
    void OnNamed(Events::Event& e) { names.push_back(e.Type()); }
    void OnLog(Events::Event& e) {
        names.push_back("log");
        // Stored by value, since the event itself need not outlive its dispatch.
        logs.push_back(static_cast<LogAppBasicEvent&>(e));
    }
};

// Each test sets up the profile and the constants, opens the dialog, hands it a crate through
// Initialize and steps frames until the sequence or a context value reaches the wanted state. The
// prizes are in the profile as soon as Initialize returns, so the tests check the save and the
// animation separately.
class CrateOpeningDialogTest : public testing_support::GlobalsTest {
protected:
    CrateOpeningDialogTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        // Tests replace single links with lambdas, some of which refer to their own locals. The
        // copy is put back in the destructor so that such a lambda does not outlive its test.
        savedLinks = CrateOpeningLinks::Get();
    }
    ~CrateOpeningDialogTest() override {
        CrateOpeningLinks::Get() = savedLinks;
        GlobalData::UserProfile.reset();
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    int Held(const std::string& id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    // Must be called before Initialize for the value to count for that crate. It stays set for
    // later crates of the same test too.
    void SetConstant(const std::string& key, const std::string& value) {
        // The built-in tables stay; only this constant is set for the test.
        const_cast<Configurations&>(*GlobalData::Configurations).Constants_dic[key] = value;
    }
    const LeagueCratesConfig& Row(const std::string& type, int league = 1) {
        for (const auto& row : GlobalData::Configurations->LeagueCrates)
            if (row.type == type && row.leagueIndex == league) return row;
        // A reference cannot stand for a missing row, so the test ends here with the type in the
        // message.
        throw std::runtime_error("no crate row " + type);
    }
    CrateOpeningDialogController* Open() {
        return UiController::Instance()->ShowDialog<CrateOpeningDialogController>(
            DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG);
    }
    /// A crate of exactly these prizes: the tutorial's fixed loot with its text replaced.
    CrateOpeningDialogController* OpenLoot(const std::string& loot, const std::string& type = "silver",
                                           const std::string& from = "challenge") {
        // Set on every call because opening a tutorial crate moves the stage on. Without it a
        // second crate in the same test would not get the fixed loot.
        Profile().TutorialProgress = TutorialStage::MARKET_FREE_CRATE;
        SetConstant("tutorialCratePathToGloryPlayer", loot);
        auto* dialog = Open();
        // A null dialog is passed on for the caller's ASSERT to report.
        if (dialog) dialog->Initialize(Row(type), from, "free");
        return dialog;
    }
    /// Steps frames until the condition holds; false when it never does within the limit.
    template <typename Condition>
    bool RunUntil(Condition condition, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. A
        // limit of 5 means at most five frames and six tests. Some callers also collect values in
        // the condition, which therefore runs once per frame.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    // Takes a handle because the dialog may already be destroyed. The handle then reads as false
    // and the pointer is never followed.
    static bool Alive(const engine::Handle<CrateOpeningDialogController>& dialog) {
        return dialog && dialog.Get()->IsOpened();
    }

    CrateOpeningLinks savedLinks;
};

TEST_F(CrateOpeningDialogTest, ASlotCrateIsCreditedRemovedReportedAndSavedBeforeItsFirstFrameAndAnEarlyCloseLosesNothing) {
    DataModel::CrateSlotData slot;
    // The id ties the slot to the silver row, whose type and resource the log events are checked
    // against.
    slot.Id = Row("silver").id;
    slot.slotIndex = 2;
    Profile().CrateSlots.push_back(slot);
    std::map<std::string, int> before;
    // The contents are rolled, so the amounts of all configured resources are noted beforehand.
    for (const auto& resource : GlobalData::Configurations->Resources) before[resource.id] = Held(resource.id);
    Recorder recorder;

    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(slot, "map", "free");

    ASSERT_FALSE(dialog->prizes.empty());
    // One id may come as several prizes. Two prizes of 5 and 7, for example, must show as 12 in
    // the profile, so they are summed first.
    std::map<std::string, int> gained;
    for (const auto& prize : dialog->prizes) gained[prize.Id] += prize.Amount;
    for (const auto& [id, amount] : gained) EXPECT_EQ(Held(id), before[id] + amount) << id;
    EXPECT_TRUE(Profile().CrateSlots.empty());

    // Crate, then CrateOpen with the crate's type added; then the local save before the crates' refresh.
    ASSERT_EQ(recorder.logs.size(), 2u);
    EXPECT_EQ(recorder.logs[0].EventType, LogAppEventType::Crate);
    EXPECT_EQ(recorder.logs[0].Parameters.at("crate_type"), Row("silver").resourceId);
    EXPECT_EQ(recorder.logs[0].ArgumentParameters.at("Source"), "map");
    EXPECT_EQ(recorder.logs[0].ArgumentParameters.at("CrateArena"), 1);
    EXPECT_EQ(recorder.logs[0].ArgumentParameters.at("Price"), "free");
    EXPECT_FALSE(recorder.logs[0].ArgumentParameters.contains("CrateType"));
    EXPECT_EQ(recorder.logs[1].EventType, LogAppEventType::CrateOpen);
    EXPECT_TRUE(recorder.logs[1].Parameters.empty());
    EXPECT_EQ(recorder.logs[1].ArgumentParameters.at("CrateType"), "silver");
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"log", "log", "SAVE_GAME", "LEAGUE_CRATES_UPDATED"}));

    // Taken while the dialog lives. Once it has closed, the plain pointer must not be used.
    const auto handle = dialog->GetHandle<CrateOpeningDialogController>();
    // Closes in the middle of the reveal, with cards not yet shown.
    ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::S2; }));
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    ASSERT_TRUE(RunUntil([&] { return !Alive(handle); }, 5));
    // The same sums again: closing neither takes the prizes back nor credits them a second time.
    for (const auto& [id, amount] : gained) EXPECT_EQ(Held(id), before[id] + amount) << id;
}

TEST_F(CrateOpeningDialogTest, TheTutorialStagesGiveTheirFixedLootsOnceAndAdvance) {
    // The three amounts differ, so the prize alone tells which constant was read.
    SetConstant("tutorialCrateLoot", "silver:11");
    SetConstant("tutorialCratePathToGloryPlayer", "silver:22");
    SetConstant("tutorialCratePathToGloryCar", "silver:33");
    struct Case {
        TutorialStage stage;
        bool crateDone;
        std::vector<ResourceItem> fixed;  // empty: a roll
    };
    // The flag matters only for OPEN_CRATE: once it is set, that stage rolls like an ordinary
    // crate. MARKET_FREE_CRATE gives its fixed loot with the flag set, and PATH_TO_GLORY_CAR with
    // it unset.
    const std::vector<Case> cases{{TutorialStage::OPEN_CRATE, false, {{"silver", 11}}},
                                  {TutorialStage::OPEN_CRATE, true, {}},
                                  {TutorialStage::MARKET_FREE_CRATE, true, {{"silver", 22}}},
                                  {TutorialStage::PATH_TO_GLORY_CAR, false, {{"silver", 33}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        Profile().TutorialProgress = c.stage;
        Profile().TutorialCrate = c.crateDone;
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        dialog->Initialize(Row("gold"), "challenge", "free");
        if (c.fixed.empty()) {
            // A roll is random, so it is only required not to be empty, and the stage must stay
            // where it was.
            EXPECT_NE(dialog->prizes, c.fixed);
            EXPECT_EQ(Profile().TutorialProgress, c.stage);
        } else {
            EXPECT_EQ(dialog->prizes, c.fixed);
            EXPECT_NE(Profile().TutorialProgress, c.stage);
            // OPEN_CRATE must leave the flag set, which is what stops a second fixed loot. The
            // other stages are free of this.
            EXPECT_TRUE(Profile().TutorialCrate || c.stage != TutorialStage::OPEN_CRATE);
        }
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(CrateOpeningDialogTest, ABadLootPieceIsSkippedAndTheRestIsGiven) {
    // Three pieces fall away: one has no colon, one has no number after it and one has no id
    // before it. The good pieces keep their order.
    auto* dialog = OpenLoot("silver:5,broken,gold:x,:3,gold:2");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->prizes, (std::vector<ResourceItem>{{"silver", 5}, {"gold", 2}}));
}

TEST_F(CrateOpeningDialogTest, ALootPieceBelowZeroTakesNothingAndIsSaid) {
    // With 100 held, a piece of -60 that was applied would leave 40.
    UserProfileExtensions::SetResource(Profile(), "silver", 100);
    SetConstant("tutorialCrateLoot", "silver:-60,gold:2");
    Profile().TutorialProgress = TutorialStage::OPEN_CRATE;
    // With the flag set this stage would roll its prizes and never read the constant.
    Profile().TutorialCrate = false;
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Row("gold"), "challenge", "free");
    EXPECT_EQ(dialog->prizes, (std::vector<ResourceItem>{{"gold", 2}}));
    EXPECT_EQ(Held("silver"), 100);
    EXPECT_TRUE(Logged("the loot \"tutorialCrateLoot\" has a piece \"silver:-60\" below 0: it is skipped"));
    dialog->OnClose();
    Frames(1);
}

TEST_F(CrateOpeningDialogTest, TheCounterShowsTheCardsStillToComeAndEachTapGoesOn) {
    auto* dialog = OpenLoot("silver:1,gold:1,silver:2");
    ASSERT_NE(dialog, nullptr);
    auto& context = *dialog->context;
    // The crate in flight: the counter holds every card, hidden until the crate has opened.
    EXPECT_EQ(dialog->sequence, Sequence::S1);
    EXPECT_EQ(context.CardsCounter.Get(), 3);
    EXPECT_FALSE(context.IsShowCardsCounter.Get());
    // As the three cards come up the counter reads 2, 1 and 0, and it is hidden at 0, hence i < 2.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::S2; }));
        EXPECT_EQ(context.CardsCounter.Get(), 3 - i - 1);
        EXPECT_EQ(context.IsShowCardsCounter.Get(), i < 2);
        ASSERT_TRUE(RunUntil([&] { return context.CanTap.Get(); }));
        // The tap is made only in this state. Both waits test before they step, so nothing is lost
        // if the two hold in the same frame.
        ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::S3; }));
        dialog->OnClickTap();
        Frames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::SN; }));
    EXPECT_FALSE(context.IsShowCardsCounter.Get());
    EXPECT_FALSE(context.CanTap.Get());
    EXPECT_FALSE(context.CanSkip.Get());
    // The tap below closes the dialog from the summary, so its end is followed through a handle.
    const auto handle = dialog->GetHandle<CrateOpeningDialogController>();
    Frames(2);
    dialog->OnClickTap();
    EXPECT_TRUE(RunUntil([&] { return !Alive(handle); }, 5));
}

TEST_F(CrateOpeningDialogTest, ASkipDuringTheCrateFlightLeadsStraightToTheSummaryWithEveryPrize) {
    auto* dialog = OpenLoot("silver:1,silver:2,silver:3,silver:4,silver:5,silver:6,silver:7");
    ASSERT_NE(dialog, nullptr);
    // Sent before any frame has run, while the crate is still in its first state.
    dialog->OnClickSkip();
    // Waits for any other state at all, so that the next check would catch a card shown on the way
    // to the summary.
    ASSERT_TRUE(RunUntil([&] { return dialog->sequence != Sequence::S1; }));
    EXPECT_EQ(dialog->sequence, Sequence::SN);
    // Seven prizes use the top and bottom rows only, so these two must add up to all of them.
    EXPECT_EQ(dialog->itemsTopParent->children().size() + dialog->itemsBottomParent->children().size(), 7u);
}

TEST_F(CrateOpeningDialogTest, TheSummaryRowsSplitFromFivePrizesOn) {
    struct Case {
        int prizes;
        std::size_t top, middle, bottom;
    };
    // Up to four prizes share the middle row. From five on that row stays empty and the top row
    // takes the larger half: 5 gives 3 and 2, 7 gives 4 and 3.
    for (const Case& c : {Case{4, 0, 4, 0}, Case{5, 3, 0, 2}, Case{7, 4, 0, 3}}) {
        SCOPED_TRACE(c.prizes);
        std::string loot;
        // For three prizes this builds silver:1,silver:2,silver:3. Equal ids stay separate prizes,
        // so each gets its own card.
        for (int i = 0; i < c.prizes; ++i) loot += (i ? ",silver:" : "silver:") + std::to_string(i + 1);
        auto* dialog = OpenLoot(loot);
        ASSERT_NE(dialog, nullptr);
        dialog->OnClickSkip();
        ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::SN; }));
        EXPECT_EQ(dialog->itemsTopParent->children().size(), c.top);
        EXPECT_EQ(dialog->itemsMiddleParent->children().size(), c.middle);
        EXPECT_EQ(dialog->itemsBottomParent->children().size(), c.bottom);
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(CrateOpeningDialogTest, TheAmountCountsUpFromWhatWasHeldToWhatIsHeld) {
    Profile().Resources["bp_hatch_gt"] = 7;
    // Answers for any blueprint with a car that is not claimed yet, so the target is the first
    // figure, 20.
    CrateOpeningLinks::Get().blueprintCar = [](const std::string&) {
        return std::optional<CrateBlueprintCar>(CrateBlueprintCar{false, 0, 5, {20, 30}});
    };
    auto* dialog = OpenLoot("bp_hatch_gt:3");
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> shown;
    // The condition also records each new text while it waits, and only while the amount is
    // visible.
    ASSERT_TRUE(RunUntil([&] {
        const std::string text = dialog->context->TotalAmount.Get();
        if (dialog->context->IsShowAmount.Get() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        return dialog->context->CanTap.Get();
    }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "7/20");
    EXPECT_EQ(shown.back(), "10/20") << "a tap is offered once the count reached what the save holds";
    // A frame may pass over a figure, so no complete sequence is required, only that nothing
    // outside the count from 7 to 10 appears.
    for (const auto& text : shown) EXPECT_TRUE(text == "7/20" || text == "8/20" || text == "9/20" || text == "10/20") << text;
    EXPECT_FALSE(dialog->context->CanClaim.Get());
}

TEST_F(CrateOpeningDialogTest, TwoCardsOfOnePrizeEachCountTheirOwnShareAndTheLastEndsOnTheSave) {
    Profile().Resources["bp_hatch_gt"] = 0;
    Profile().Resources["silver"] = 4500;
    CrateOpeningLinks::Get().blueprintCar = [](const std::string&) {
        return std::optional<CrateBlueprintCar>(CrateBlueprintCar{false, 0, 5, {20, 30}});
    };
    auto* dialog = OpenLoot("bp_hatch_gt:3,silver:200,bp_hatch_gt:3");
    ASSERT_NE(dialog, nullptr);
    // The profile already holds both shares before the first card is shown. The first card must
    // still end on 3, its own share, and not on the 6 in the save.
    ASSERT_EQ(Profile().Resources["bp_hatch_gt"], 6);
    // Silver has no target, so its figure stands alone: 4500 + 200 = 4700.
    for (const char* figure : {"3/20", "4700", "6/20"}) {
        SCOPED_TRACE(figure);
        // The tap is offered when the count has ended, so the text read here is the final one.
        ASSERT_TRUE(RunUntil([&] { return dialog->context->CanTap.Get(); }));
        EXPECT_EQ(dialog->context->TotalAmount.Get(), figure);
        dialog->OnClickTap();
        Frames(1);
    }
}

TEST_F(CrateOpeningDialogTest, ABlueprintShowsItsCarsNextTargetOrTheFullState) {
    // The progress is the amount held over the target: 20 of 20 is 1 and may be claimed, 15 of 30
    // is 0.5. At the top there is no next target, and the bar is full whatever is held.
    struct Case {
        CrateBlueprintCar car;
        int held;
        std::string text;
        float progress;
        bool canClaim, canUpgrade;
    };
    const std::vector<Case> cases{
        {{false, 0, 5, {20, 30}}, 20, "20/20", 1.0f, true, false},   // not claimed: the first target
        {{true, 1, 5, {20, 30}}, 15, "15/30", 0.5f, false, false},   // claimed: the next star's
        {{true, 5, 5, {20, 30}}, 40, "MAX", 1.0f, false, false},     // at the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The car is copied into the lambda, which stays in the link after this round of the loop.
        CrateOpeningLinks::Get().blueprintCar = [car = c.car](const std::string&) { return std::optional(car); };
        // The crate gives 2, so starting 2 lower ends exactly on the amount the case names.
        Profile().Resources["bp_hatch_gt"] = c.held - 2;
        auto* dialog = OpenLoot("bp_hatch_gt:2");
        ASSERT_NE(dialog, nullptr);
        // Waits for the text as well as the state, because the figure passes through lower values
        // while it counts up.
        ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::S3 && dialog->context->TotalAmount.Get() == c.text; }));
        EXPECT_FLOAT_EQ(dialog->context->UpgradeProgress.Get(), c.progress);
        EXPECT_EQ(dialog->context->CanClaim.Get(), c.canClaim);
        EXPECT_EQ(dialog->context->CanUpgrade.Get(), c.canUpgrade);
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(CrateOpeningDialogTest, APartCardTargetsItsOwnedLevelsCountAndPastTheLastLevelShowsTheFullState) {
    // A lambda called on the spot, so that a missing row gives null for the ASSERT to catch and
    // the pointer can be const.
    const auto* row = [] {
        for (const auto& r : GlobalData::Configurations->CarUpgradeCards)
            if (r.id == "uc_engine_common_vortex") return &r;
        return static_cast<const CarUpgradeCardsConfig*>(nullptr);
    }();
    ASSERT_NE(row, nullptr);
    const int levels = static_cast<int>(row->cardsPerLevel.size());
    // An owned level of n aims at entry n - 1 of the row's counts, so level 2 reads the second
    // entry. A card never owned aims at the first. One level past the last has no entry left and
    // shows the full state.
    struct Case {
        std::optional<int> owned;  // the widget's owned card level; none: never owned
        std::string text;
        bool canUpgrade;
    };
    const std::vector<Case> cases{
        {std::nullopt, "1/" + std::to_string(row->cardsPerLevel[0]), false},
        {2, "1/" + std::to_string(row->cardsPerLevel[1]), false},
        {levels + 1, "MAX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Returning no value stands for a card that was never owned.
        CrateOpeningLinks::Get().ownedCard = [level = c.owned](engine::GameObject&) -> std::optional<DataModel::CarCardData> {
            if (!level) return std::nullopt;
            DataModel::CarCardData card;
            card.Id = "uc_engine_common_vortex";
            card.Level = *level;
            return card;
        };
        // Each round starts from 0, so the single card of the loot always makes the figure before
        // the slash 1.
        Profile().Resources["uc_engine_common_vortex"] = 0;
        auto* dialog = OpenLoot("uc_engine_common_vortex:1");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(RunUntil([&] { return dialog->sequence == Sequence::S3 && dialog->context->TotalAmount.Get() == c.text; }));
        EXPECT_EQ(dialog->context->CanUpgrade.Get(), c.canUpgrade);
        if (c.text == "MAX") { EXPECT_FLOAT_EQ(dialog->context->UpgradeProgress.Get(), 1.0f); }
        EXPECT_FALSE(dialog->context->CardLevel.Get().empty());
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(CrateOpeningDialogTest, OnlyAMagicCrateAsksForARatingOnClosing) {
    for (const std::string type : {"gold", "magic"}) {
        SCOPED_TRACE(type);
        // The magic round sets this flag, so it is cleared to let each round start alike.
        GlobalData::UserProfile->needShowRateUsDialog = false;
        // A new recorder per round, so its counts cover this crate alone.
        Recorder recorder;
        auto* dialog = OpenLoot("silver:1", type);
        ASSERT_NE(dialog, nullptr);
        // The gold crate goes through the same close, which shows that the crate's type decides
        // and not the way of closing.
        dialog->OnClickToClose();
        Frames(1);
        EXPECT_EQ(GlobalData::UserProfile->needShowRateUsDialog, type == "magic");
        EXPECT_EQ(std::count(recorder.names.begin(), recorder.names.end(), "RATE_US"), type == "magic" ? 1 : 0);
    }
}

TEST_F(CrateOpeningDialogTest, WhenItIsGoneTheClaimCheckRunsAndAnInstallStageOfTheTutorialMovesOnToTheCarList) {
    int checks = 0;
    // The co_return makes this a coroutine that ends at once. It reaches the counter through the
    // lambda object, which therefore has to stay in the link until the routine is done.
    CrateOpeningLinks::Get().checkForClaimCars = [&checks]() -> engine::Routine {
        ++checks;
        co_return;
    };
    // FIRST_RACE is the counterpart: the claim check must run there too, but the car list must not
    // appear.
    for (TutorialStage stage : {TutorialStage::FIRST_RACE, TutorialStage::INSTALL_PART_2}) {
        SCOPED_TRACE(static_cast<int>(stage));
        Profile().TutorialProgress = stage;
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        dialog->Initialize(Row("silver"), "challenge", "free");
        dialog->OnClickToClose();
        Frames(2);
        bool carList = false;
        // The object must be active along with all its parents, as one that merely exists but is
        // hidden does not count.
        for (engine::GameObject* object : engine().AllObjects())
            carList = carList || (object->name() == "TutorialMapToCarlist" && object->activeInHierarchy());
        EXPECT_EQ(carList, stage == TutorialStage::INSTALL_PART_2);
    }
    // One check per closed dialog, at both stages.
    EXPECT_EQ(checks, 2);
}

// Adds the steps around the extra card offered for a video. ToSummary skips to the end of the
// reveal, Offer looks for the waiting item and Finish taps it away. Every test sets the interval
// constant before opening, since the first crate already depends on it.
class ExtraCardOffer : public CrateOpeningDialogTest {
protected:
    /// Opens a crate and takes it to its summary; the offer, if any, waits there.
    CrateOpeningDialogController* ToSummary(const std::string& loot, const std::string& type, const std::string& from) {
        auto* dialog = OpenLoot(loot, type, from);
        if (!dialog) return nullptr;
        dialog->OnClickSkip();
        RunUntil([&] { return dialog->sequence == Sequence::SN; });
        Frames(20);  // the offer item grows in
        return dialog;
    }
    AdsCardCrateDialogItem* Offer(CrateOpeningDialogController& dialog) {
        // The top row is left out, so an offer is found only in the middle or bottom row. An item
        // that is present but inactive counts as no offer.
        for (auto* row : {dialog.itemsMiddleParent.Get(), dialog.itemsBottomParent.Get()})
            for (engine::GameObject* child : row->children())
                if (auto* item = child->GetComponent<AdsCardCrateDialogItem>(); item && child->activeSelf()) return item;
        return nullptr;
    }
    /// A tap ends the offer and closes the dialog.
    bool Finish(CrateOpeningDialogController* dialog) {
        // The handle is taken before the tap, because the dialog may be gone a frame later.
        const auto handle = dialog->GetHandle<CrateOpeningDialogController>();
        dialog->OnClickTap();
        return RunUntil([&] { return !Alive(handle); }, 5);
    }
};

TEST_F(ExtraCardOffer, MapCratesOfTheThreeTypesOfferEveryIntervalthCrateAndOtherSourcesOnlyCreateTheCounter) {
    // With an interval of 3 the crates numbered 1, 4 and 7 offer a card: those opened with the
    // counter at 0, 3 and 6.
    SetConstant("extraCardsCommon", "3");
    std::vector<bool> offered;
    for (int i = 0; i < 7; ++i) {
        auto* dialog = ToSummary("silver:1", "silver", "map");
        ASSERT_NE(dialog, nullptr);
        offered.push_back(Offer(*dialog) != nullptr);
        // Each dialog has to be gone before the next crate is opened.
        ASSERT_TRUE(Finish(dialog));
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, true, false, false, true}));
    EXPECT_EQ(Profile().LeagueCratesDispensingCounter["silver"], 7);

    auto* market = ToSummary("silver:1", "gold", "market");
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(Offer(*market), nullptr);
    // Asked before the next line, because operator[] would create the missing entry itself.
    ASSERT_TRUE(Profile().LeagueCratesDispensingCounter.contains("gold"));
    EXPECT_EQ(Profile().LeagueCratesDispensingCounter["gold"], 0);
    ASSERT_TRUE(Finish(market));
    // From the map like the silver ones, but not of an offering type.
    auto* magic = ToSummary("silver:1", "magic", "map");
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(Offer(*magic), nullptr);
    EXPECT_EQ(Profile().LeagueCratesDispensingCounter["magic"], 0);
}

TEST_F(ExtraCardOffer, EachCompletedVideoCreditsOneCardAndSavesUntilTheOfferIsSpent) {
    // An interval of 1 makes every crate offer. Two cards may be earned, and one silver stays far
    // from the sum that would cut the offer down.
    SetConstant("extraCardsCommon", "1");
    SetConstant("extraCardsNum", "2");
    SetConstant("extraCardMaxSum", "100");
    auto* dialog = ToSummary("silver:1", "silver", "map");
    ASSERT_NE(dialog, nullptr);
    const auto cards = [&] {
        std::size_t n = 0;
        // Counts the children that are no offer item: the negated pointer adds 1 when the
        // component is missing.
        for (engine::GameObject* child : dialog->itemsMiddleParent->children()) n += !child->GetComponent<AdsCardCrateDialogItem>();
        return n;
    };
    const std::size_t rowBefore = cards();
    // A copy, since the profile's map changes with each payment.
    std::map<std::string, int> before = Profile().Resources;
    for (int video = 0; video < 2; ++video) {
        SCOPED_TRACE(video);
        AdsCardCrateDialogItem* offer = nullptr;
        // The item can be seen before it can be clicked, so the wait also asks for its click
        // action. The lookup is repeated each round and not carried over from the last.
        ASSERT_TRUE(RunUntil([&] { return (offer = Offer(*dialog)) && offer->OnClickAction; }));
        // A dismissed video leaves the offer waiting; a completed one gives the card.
        offer->OnClickBtnHandler();
        AdsCallbackEvent dismissed(AdsCallbackEventType::Dismissed, AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads,
                                   SourceAdvertisingInitiationType::MainScreen);
        EventManager::DispatchEvent(dismissed);
        Frames(2);
        EXPECT_EQ(Profile().Resources, before);
        // Created after the dismissed video, so the single save counted below belongs to the
        // payment.
        Recorder recorder;
        // The same offer is clicked again, as the dismissed video used up the first request but
        // not the offer.
        offer->OnClickBtnHandler();
        AdsCallbackEvent complete(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads,
                                  SourceAdvertisingInitiationType::MainScreen);
        EventManager::DispatchEvent(complete);
        // Which card is paid is not known beforehand, so this waits for any change of the
        // resources.
        ASSERT_TRUE(RunUntil([&] { return Profile().Resources != before; }));
        int gained = 0;
        // A card never held before has no earlier entry and counts from 0.
        for (const auto& [id, amount] : Profile().Resources) gained += amount - (before.count(id) ? before[id] : 0);
        EXPECT_EQ(gained, 1);
        EXPECT_EQ(std::count(recorder.names.begin(), recorder.names.end(), "SAVE_GAME"), 1);
        // The paid state becomes the base of the second round, so each video is measured alone.
        before = Profile().Resources;
        // Paid at the answer; the row shows the card once its tweens have run.
        ASSERT_TRUE(RunUntil([&] { return cards() == rowBefore + static_cast<std::size_t>(video) + 1; }));
    }
    // Leaves time for another offer to appear. None may, because both cards have been earned.
    Frames(20);
    EXPECT_EQ(Offer(*dialog), nullptr);
    EXPECT_EQ(cards(), rowBefore + 2);
}

TEST_F(ExtraCardOffer, ACompletedVideoPaysItsCardEvenWhenEverythingClosesDuringTheTweens) {
    SetConstant("extraCardsCommon", "1");
    SetConstant("extraCardsNum", "2");
    SetConstant("extraCardMaxSum", "100");
    auto* dialog = ToSummary("silver:1", "silver", "map");
    ASSERT_NE(dialog, nullptr);
    const auto handle = dialog->GetHandle<CrateOpeningDialogController>();
    AdsCardCrateDialogItem* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (offer = Offer(*dialog)) && offer->OnClickAction; }));
    const std::map<std::string, int> before = Profile().Resources;
    Recorder recorder;
    offer->OnClickBtnHandler();
    AdsCallbackEvent complete(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads,
                              SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(complete);
    // A single frame, so that the close arrives while the card is still on its way to the row.
    Frames(1);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    ASSERT_TRUE(RunUntil([&] { return !Alive(handle); }, 5));
    // Frames after the close would bring out a late second payment, which the sum of 1 rules out.
    Frames(20);
    int gained = 0;
    std::string card;
    for (const auto& [id, amount] : Profile().Resources) {
        const int got = amount - (before.count(id) ? before.at(id) : 0);
        // Sums the changes over all resources and remembers the id that changed, so that its type
        // can be looked up.
        gained += got;
        if (got) card = id;
    }
    EXPECT_EQ(gained, 1) << "one card for the one completed video";
    const auto row = GlobalData::Configurations->Resources_dic.find(card);
    ASSERT_NE(row, GlobalData::Configurations->Resources_dic.end()) << card;
    EXPECT_EQ(row->second->type, "ucard") << card << " is no part card";
    // At least one save is asked for here, not exactly one, because the recorder also covers the
    // closing.
    EXPECT_GE(std::count(recorder.names.begin(), recorder.names.end(), "SAVE_GAME"), 1);
}

TEST_F(ExtraCardOffer, PartCardsSummingToTheLimitOfferASingleCardAndATapEndsTheOfferAndCloses) {
    // The offer could run to three cards, but the crate's 100 part cards reach the limit of 100,
    // which cuts it to one.
    SetConstant("extraCardsCommon", "1");
    SetConstant("extraCardsNum", "3");
    SetConstant("extraCardMaxSum", "100");
    auto* dialog = ToSummary("uc_engine_common_vortex:100", "silver", "map");
    ASSERT_NE(dialog, nullptr);
    AdsCardCrateDialogItem* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (offer = Offer(*dialog)) && offer->OnClickAction; }));
    offer->OnClickBtnHandler();
    AdsCallbackEvent complete(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads,
                              SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(complete);
    // After one video the offer is gone and the row holds two items: the prize and the paid card.
    ASSERT_TRUE(RunUntil([&] { return Offer(*dialog) == nullptr && dialog->itemsMiddleParent->children().size() == 2; }));

    // Now 100 lies well below the limit, so the offer is still waiting when the tap comes.
    SetConstant("extraCardMaxSum", "1000");
    auto* second = ToSummary("uc_engine_common_vortex:100", "silver", "map");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RunUntil([&] { return (offer = Offer(*second)) && offer->OnClickAction; }));
    // The tap while the offer waits ends it and, still set, closes the dialog.
    EXPECT_TRUE(Finish(second));
}

}  // namespace
