/** @file mono_series_dialogs_test.cpp The mono series dialog, its stage race start, the cog alert and the car selection, on the built-in ladder. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../tour_fixture.h"
#include "campaign/campaign_templates.h"
#include "campaign/mono_series/mono_series_car_item_controller.h"
#include "campaign/mono_series/mono_series_car_selection_controller.h"
#include "campaign/mono_series/mono_series_cog_alert_controller.h"
#include "campaign/mono_series/mono_series_dialog_controller.h"
#include "campaign/mono_series/mono_series_item_controller.h"
#include "campaign/mono_series/mono_series_rules.h"
#include "core/event_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "race/generation/race_generators.h"
#include "race/race_data.h"
#include "race/generation/series_utils_race.h"
#include "race/race_member.h"
#include "state/localization_manager.h"
#include "services/log_app_basic_event.h"
#include "ui/dialog_name_constants.h"

namespace {

using engine::GameObject;

/// "SAVE_GAME" and the mono series reports, in order.
class Journal {
public:
    // Both ids feed one sink, which is what keeps saves and reports in their common order. The
    // sink already exists here, since its member initialiser runs before this body.
    Journal() {
        for (const char* id : {"SAVE_GAME", LogAppBasicEvent::ID})
            EventManager::AddEventListener(id, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    // Takes both handlers off the bus again, so that a later journal does not share events with
    // this one.
    ~Journal() {
        for (const char* id : {"SAVE_GAME", LogAppBasicEvent::ID})
            EventManager::RemoveEventListener(id, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    const std::vector<std::string>& lines() const { return sink_->lines; }
    // Holds entries for reports only, so its indices differ from those of lines(): after
    // "SAVE_GAME", "report" the launch is lines()[1] but reports()[0].
    const std::vector<LogAppBasicEvent::Table>& reports() const { return sink_->reports; }

private:
    struct Sink {
        std::vector<std::string> lines;
        std::vector<LogAppBasicEvent::Table> reports;
        void On(Events::Event& e) {
            // The cast gives null for a save, which then passes the filter below; a report of
            // another event type is dropped there.
            auto* report = dynamic_cast<LogAppBasicEvent*>(&e);
            if (report && report->EventType != LogAppEventType::Monoseries) return;
            lines.push_back(report ? "report" : e.Type());
            if (report) reports.push_back(report->ArgumentParameters);
        }
    };
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

// Puts a player with one owned and active car, hatch_gt, on the map with the built-in ladder. The
// helpers open dialogs by name and then run frames, because a dialog and its items are not all
// there right after ShowDialog. Tests call the click handlers directly and read the result from
// the dialog's widgets, the profile or the journal.
class MonoSeriesTest : public tour_test::TourTest {
protected:
    MonoSeriesTest() {
        // Bare templates with just a rect and a screen controller: enough for the tests to see
        // which screen is current without building its contents.
        for (const char* path : {"Ui/Screens/Race", "Ui/Screens/Garage"})
            engine::ui::RegisterTemplate(path, [](GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenController>();
            });
        // The built-in ladder and cars, which every new player meets.
        GlobalData::LoadConfigurations(true, true);
        CampaignTemplates::Register();
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        // Drops the cars the base fixture gave, since the selection tests count on hatch_gt being
        // the single owned car until they add another.
        user->Cars.clear();
        // At two stars the car rates 58, past stage 1's entry cog of 45.
        hatch = Own("hatch_gt", 2);
        // The ladder opens for the active car, so this decides whose progress and cog the dialog
        // shows.
        Profile().ActiveCarModel = "hatch_gt";
        ui->ShowScreen(ScreenType::Map, {}, false);
    }

    /// The configuration in use, each test loading its own.
    static Configurations& Edit() { return *std::const_pointer_cast<Configurations>(GlobalData::Configurations); }
    template <typename T>
    T* Find() {
        // An object marked for destruction can still be found for a while, so it is skipped; a
        // dialog that has just been closed therefore counts as gone.
        for (T* found : engine().FindObjectsOfType<T>())
            if (!found->gameObject().IsPendingDestroy()) return found;
        return nullptr;
    }
    // Looks at direct children only and keeps their order, so index 0 is the first entry on the
    // screen. A null parent gives an empty list.
    template <typename T>
    std::vector<T*> Items(GameObject* parent) {
        std::vector<T*> items;
        if (parent)
            for (GameObject* child : parent->children())
                if (auto* item = child->GetComponent<T>(); item && !child->IsPendingDestroy()) items.push_back(item);
        return items;
    }
    // Waits until the dialog is initialised and has one live item per stage; with no stages that
    // is 0 == 0 and isInit alone decides. The outcome of the wait is not returned, so callers
    // check the pointer and the items themselves.
    MonoSeriesDialogController* OpenLadder() {
        ui->ShowDialog(DialogNameConstants::MONO_SERIES);
        FramesUntil([&] {
            auto* dialog = Find<MonoSeriesDialogController>();
            return dialog && dialog->isInit && Items<MonoSeriesItemController>(dialog->parent.Get()).size() == MonoSeriesRules::Stages().size();
        });
        return Find<MonoSeriesDialogController>();
    }
    // One item is enough to end the wait here, as the number of cars is not known in advance. The
    // pointer may be null when no dialog came up.
    MonoSeriesCarSelectionController* OpenSelection() {
        ui->ShowDialog(DialogNameConstants::MONO_SERIES_CAR_SELECTION);
        FramesUntil([&] {
            auto* selection = Find<MonoSeriesCarSelectionController>();
            return selection && !Items<MonoSeriesCarItemController>(selection->itemsParent.Get()).empty();
        });
        return Find<MonoSeriesCarSelectionController>();
    }
    // Finds the item by model because its place in the list depends on ownership, progress and
    // cog. Returns null when the model is not listed.
    MonoSeriesCarItemController* CarItem(MonoSeriesCarSelectionController& selection, const std::string& model) {
        for (auto* item : Items<MonoSeriesCarItemController>(selection.itemsParent.Get()))
            if (item->Model() == model) return item;
        return nullptr;
    }
    // Asks for the state in the hierarchy, so a panel that is on under a hidden parent counts as
    // not shown, and so does an empty handle.
    static bool Shown(const engine::Handle<GameObject>& panel) { return panel && panel.Get()->activeInHierarchy(); }
    bool RaceOpen() { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Race; }

    // The same car object the profile owns, so a change to its stars is what the dialogs see.
    std::shared_ptr<DataModel::CarData> hatch;
};

TEST_F(MonoSeriesTest, TheCurrentStageStartsAfterTheSaveAgainstOneGeneratedRivalWithinTheStagesRange) {
    auto* dialog = OpenLadder();
    ASSERT_NE(dialog, nullptr);
    const auto items = Items<MonoSeriesItemController>(dialog->parent.Get());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(Shown(items[0]->panelCurrent));
    EXPECT_TRUE(Shown(items[1]->panelNext));
    EXPECT_EQ(dialog->progressText.Get()->text, "0/4");
    EXPECT_EQ(dialog->percentsText.Get()->text, "0%");

    // Created after the ladder is open, so whatever the opening saved or reported is not in it.
    Journal journal;
    items[1]->OnClick();
    Frames(2);
    EXPECT_TRUE(journal.lines().empty()) << "a stage after the current one starts nothing";
    items[0]->OnClick();
    const auto* progress = dialog->MonoData();
    ASSERT_NE(progress, nullptr);
    // Starting a stage moves lastId to 1, while finishedId stays at 0 because nothing has been won
    // yet.
    EXPECT_EQ(progress->lastId, 1);
    EXPECT_EQ(progress->finishedId, 0);
    // At least two, not exactly two: more events may follow the start, and only the order of the
    // first pair matters.
    ASSERT_GE(journal.lines().size(), 2u);
    EXPECT_EQ(journal.lines()[0], "SAVE_GAME") << "the start is saved before it is reported";
    EXPECT_EQ(journal.lines()[1], "report");
    const auto& launch = journal.reports().front();
    EXPECT_EQ(launch.at("Id"), 1);
    EXPECT_EQ(launch.at("CarModel"), "hatch_gt");
    EXPECT_EQ(launch.at("Status"), "launched");
    EXPECT_EQ(launch.at("RaceType"), "race") << "the built-in stage 1 is a crowd race";

    // The screen does not open within the click, so the test allows up to 600 frames for it.
    ASSERT_TRUE(FramesUntil([&] { return RaceOpen(); }, 600)) << "no race screen";
    const auto& race = user->LastRaceData;
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Origin, RaceOrigin::MonoSeries);
    EXPECT_EQ(race->prerenderSettings.value_or(""), "CrowdRaces2");
    ASSERT_EQ(race->BotMembers.size(), 1u) << "offline: one local bot";
    const MonoSeriesConfig& stage = GlobalData::Configurations->MonoSeries.front();
    const int cog = CarDataExtensions::GetCog(race->BotMembers.front()->CarData().get(), false, false);
    // The stage's cog pair is its lowest and highest rating, and a rival on either end is still
    // valid.
    EXPECT_GE(cog, stage.cog[0]);
    EXPECT_LE(cog, stage.cog[1]);
    EXPECT_EQ(ui->Screens().size(), 2u) << "the race screen keeps the hub as its history";
}

TEST_F(MonoSeriesTest, EachKindTakesItsPictureAndTheLastStageItsUpperCaseTitle) {
    const auto& stages = Edit().MonoSeries;
    ASSERT_EQ(stages.size(), 4u);
    // One rival from stage 1's range serves all the stages, since only the picture and the title
    // are compared and they follow from the stage.
    auto rival = SeriesUtils::GenerateRangeRivals(hatch, stages[0].cog[0], stages[0].cog[1], 1);
    ASSERT_EQ(rival.size(), 1u);
    for (const auto& [index, preset] : std::vector<std::pair<int, std::string>>{{0, "CrowdRaces2"}, {1, "DragRacers2"}, {2, "DriftTrains2F"}}) {
        auto race = RaceGenerators::GenerateRace(stages[static_cast<size_t>(index)], hatch, rival.front());
        ASSERT_TRUE(race);
        EXPECT_EQ(race->prerenderSettings.value_or(""), preset) << stages[static_cast<size_t>(index)].raceType;
    }
    auto last = RaceGenerators::GenerateRace(stages[3], hatch, rival.front());
    ASSERT_TRUE(last);
    EXPECT_EQ(LocalizationManager::Get(last->TitleKey.value_or("")), "SUPER SUNDAY");
}

TEST_F(MonoSeriesTest, ACurrentStageBelowTheCarsCogOpensTheCogAlertAndItsGarage) {
    hatch->Stars = 1;  // rates 43, below stage 1's 45
    // The stars were written straight to the car, so its rating is asked for again before the
    // ladder opens and compares 43 with 45.
    CarDataExtensions::GetCog(hatch.get(), true, true);
    auto* dialog = OpenLadder();
    ASSERT_NE(dialog, nullptr);
    auto items = Items<MonoSeriesItemController>(dialog->parent.Get());
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(Shown(items[0]->panelCurrentLocked));
    items[0]->OnClick();
    Frames(1);
    auto* alert = Find<MonoSeriesCogAlertController>();
    ASSERT_NE(alert, nullptr);
    // The alert names the cog the stage needs, 45, and not the car's own 43.
    EXPECT_EQ(alert->cogText.Get()->text, "45");
    EXPECT_EQ(dialog->MonoData()->lastId, 0) << "a locked stage starts nothing";
    alert->OnClickToGarage();
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Garage; }));
    // Gives the dialogs closed on the way to the garage time to go before they are looked for.
    Frames(2);
    EXPECT_EQ(Find<MonoSeriesCogAlertController>(), nullptr);
    EXPECT_EQ(Find<MonoSeriesDialogController>(), nullptr);
}

TEST_F(MonoSeriesTest, TwelveStagesWithThreeWonReadAQuarterAndScrollToOneTwelfth) {
    auto& stages = Edit().MonoSeries;
    // Has to be a copy: a reference to the first stage would dangle once the list is cleared.
    const MonoSeriesConfig first = stages.front();
    stages.clear();
    for (int id = 1; id <= 12; ++id) {
        stages.push_back(first);
        // Progress is stored as stage ids, so the copies need ids 1 to 12 for a finishedId of 3 to
        // mean three stages won.
        stages.back().id = id;
    }
    MonoSeriesRules::FindOrCreate(Profile(), "hatch_gt").finishedId = 3;
    // The second call finds the record the first one made, so both fields land in the same
    // progress.
    MonoSeriesRules::FindOrCreate(Profile(), "hatch_gt").lastId = 3;
    auto* dialog = OpenLadder();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->progressText.Get()->text, "3/12");
    EXPECT_EQ(dialog->percentsText.Get()->text, "25%");
    // The scroll target is not the share of won stages: with 3 of 12 won the bar fills to 0.25,
    // while the list scrolls to 1/12, about 0.083.
    EXPECT_FLOAT_EQ(dialog->scrollTarget, 1.0f / 12);
    EXPECT_FLOAT_EQ(dialog->progressBar.Get()->fillAmount(), 0.25f);
}

TEST_F(MonoSeriesTest, ALadderWithoutStagesShowsNoneAndStartsNothing) {
    Edit().MonoSeries.clear();
    auto* dialog = OpenLadder();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->progressText.Get()->text, "0/0");
    // With no stages the share would be 0 divided by 0, and it has to read as 0%.
    EXPECT_EQ(dialog->percentsText.Get()->text, "0%");
    Journal journal;
    // There is no item to click, so the dialog's own start handler is called.
    dialog->OnClickStart();
    Frames(2);
    EXPECT_TRUE(journal.lines().empty());
    EXPECT_EQ(dialog->MonoData()->lastId, 0);
}

TEST_F(MonoSeriesTest, TheSelectionListsOwnedCarsByWonStagesThenTheOthersByCog) {
    Own("compact_rs");
    // Two won stages against none for hatch_gt put this car first among the owned ones.
    MonoSeriesRules::FindOrCreate(Profile(), "compact_rs").finishedId = 2;
    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    const auto items = Items<MonoSeriesCarItemController>(selection->itemsParent.Get());
    // Two cars are owned, so more than three items leave at least two others whose order can be
    // compared.
    ASSERT_GT(items.size(), 3u);
    EXPECT_EQ(items[0]->Model(), "compact_rs");
    EXPECT_EQ(items[1]->Model(), "hatch_gt");
    // Lower than the cog of a real car, so the first comparison passes.
    int lastCog = -1;
    for (size_t i = 2; i < items.size(); ++i) {
        EXPECT_FALSE(items[i]->isClaimed);
        const int cog = CarDataExtensions::GetCog(items[i]->carData.get(), false, true);
        // Equal cogs are allowed next to each other; only a drop is wrong.
        EXPECT_GE(cog, lastCog) << items[i]->Model();
        lastCog = cog;
    }
    // A car of cog 58 on a ladder whose stage 1 needs 45 and stage 2 90: one open stage, and new.
    EXPECT_TRUE(Shown(items[1]->countMarker));
    EXPECT_EQ(items[1]->markerText.Get()->text, "1");
    EXPECT_TRUE(Shown(items[1]->bgMarker));
    EXPECT_EQ(items[1]->progressPercent.Get()->text, "0%");
    // Two of the four built-in stages are won, which makes 50%.
    EXPECT_EQ(items[0]->progressPercent.Get()->text, "50%");
    EXPECT_TRUE(Shown(items[1]->claimedPanel));
    EXPECT_TRUE(Shown(items[2]->notClaimedPanel));
    EXPECT_FALSE(Shown(items[2]->claimedPanel));
    EXPECT_FALSE(Shown(items[2]->countMarker)) << "a car not owned shows no marks";
    EXPECT_FALSE(Shown(items[2]->bgMarker));
}

TEST_F(MonoSeriesTest, AnOwnedCarChosenFromTheMapOpensItsLadderAndOneNotOwnedItsGarage) {
    Own("compact_rs");
    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    selection->OnCarClickHandler(*CarItem(*selection, "compact_rs"));
    // Finding the dialog is not enough: its car is read below, so it must have finished
    // initialising.
    ASSERT_TRUE(FramesUntil([&] { return Find<MonoSeriesDialogController>() && Find<MonoSeriesDialogController>()->isInit; }));
    EXPECT_EQ(Profile().ActiveCarModel.value_or(""), "compact_rs");
    EXPECT_EQ(Find<MonoSeriesCarSelectionController>(), nullptr);
    ASSERT_TRUE(Find<MonoSeriesDialogController>()->carData);
    EXPECT_EQ(Find<MonoSeriesDialogController>()->carData->Model.value_or(""), "compact_rs");

    // Closes the first ladder, so that the second choice starts from the map again and the last
    // check is not met by a leftover dialog.
    Find<MonoSeriesDialogController>()->Close(false);
    selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    // The player owns just hatch_gt and compact_rs here, so this model takes the path to the
    // garage.
    selection->OnCarClickHandler(*CarItem(*selection, "coupe_84"));
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Garage; }));
    EXPECT_EQ(Profile().ActiveCarModel.value_or(""), "compact_rs") << "a car not owned is not made active";
    EXPECT_EQ(Find<MonoSeriesDialogController>(), nullptr);
}

TEST_F(MonoSeriesTest, AnotherOwnedCarFromTheLaddersOwnListReinitialisesTheOpenLadder) {
    Own("compact_rs");
    auto* dialog = OpenLadder();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClickCarlist();
    // Waits for the very item that is clicked next, since the list may exist before its entries
    // do.
    FramesUntil([&] {
        auto* selection = Find<MonoSeriesCarSelectionController>();
        return selection && CarItem(*selection, "compact_rs");
    });
    auto* selection = Find<MonoSeriesCarSelectionController>();
    ASSERT_NE(selection, nullptr);
    selection->OnCarClickHandler(*CarItem(*selection, "compact_rs"));
    Frames(2);
    EXPECT_EQ(Find<MonoSeriesCarSelectionController>(), nullptr);
    // Counts without the filter of Find, so even a ladder already marked for destruction would
    // show up as a second one.
    EXPECT_EQ(engine().FindObjectsOfType<MonoSeriesDialogController>().size(), 1u) << "no second ladder opens";
    // Reads through the pointer taken before the choice, which shows that the same ladder object
    // changed its car.
    ASSERT_TRUE(dialog->carData);
    EXPECT_EQ(dialog->carData->Model.value_or(""), "compact_rs");
    EXPECT_EQ(dialog->carName.Get()->text, LocalizationManager::Get("car_compact_rs"));
}

TEST_F(MonoSeriesTest, TheSharedSelectionOfADestroyedItemReadsEmpty) {
    auto* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    // The selection is a static handle shared by all items, so it outlives the dialog in which it
    // was made.
    CarItem(*selection, "hatch_gt")->Select();
    EXPECT_TRUE(MonoSeriesCarItemController::selectedCurrent);
    selection->Close(false);
    Frames(2);
    // After two frames the item is destroyed, and the handle has to read as empty and not lead to
    // the dead object.
    EXPECT_FALSE(MonoSeriesCarItemController::selectedCurrent);
    selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    // Nothing has been selected in the reopened list, so this choice has no car to work with.
    selection->OnClickSelect();
    Frames(1);
    EXPECT_EQ(Find<MonoSeriesDialogController>(), nullptr) << "choosing without a selection does nothing";
    auto* item = CarItem(*selection, "compact_rs");
    ASSERT_NE(item, nullptr);
    item->Select();
    EXPECT_TRUE(Shown(item->selectedGo));
    // The shared handle takes a new item after the old one is gone, so an expired selection does
    // not block the next.
    EXPECT_EQ(MonoSeriesCarItemController::selectedCurrent.Get(), item);
}

}  // namespace
