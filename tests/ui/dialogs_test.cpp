/** @file dialogs_test.cpp Dialogs: opening, sounds, closing, waiting, errors and alerts. */
#include <gtest/gtest.h>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/gold_alert_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/ui/data_binding.h"
#include "profile/resource_item.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "competition/league_points_alert_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"
#include "ui/error_dialog_controller.h"
#include "ui/lucky_chips_alert_controller.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;

// Opens dialogs through the UiController and checks where they are attached, which sound they
// play, how they end and what they show. A dialog hangs from the current screen or, without one,
// from the controller; error dialogs go to the overlay parent instead. Closing stores a result and
// marks the object for destruction, which frees any routine or task waiting on it. The alert tests
// replace the lookup of owned amounts, so the missing amount can be worked out by hand.
class DialogTest : public UiTest {
protected:
    DialogTest() {
        // ShowDialog("Plain") finds this template under the Ui/Dialogs/ prefix. It holds nothing
        // but the controller, so the tests see the common behaviour alone.
        engine::ui::RegisterTemplate("Ui/Dialogs/Plain", [](engine::GameObject& root) {
            root.AddComponent<DialogController>();
        });
    }
};

TEST_F(DialogTest, DialogsOpenOverTheTopScreenOrTheControllerLatestLast) {
    DialogController* first = ui->ShowDialog("Plain");
    DialogController* second = ui->ShowDialog("Plain");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->gameObject().parent(), &ui->gameObject());
    const auto children = ui->gameObject().children();
    EXPECT_EQ(children.back(), &second->gameObject()) << "the later one is drawn above";
    EXPECT_TRUE(first->IsOpened());
    EXPECT_FALSE(first->Result().has_value());

    Build({ScreenType::Map});
    DialogController* over = ui->ShowDialog("Plain");
    EXPECT_EQ(over->gameObject().parent(), &ui->GetCurrentScreen()->gameObject());
}

// The first sound expected from one dialog name for each of the three ways to open it; an empty
// string stands for silence.
struct SoundCase {
    std::string name;
    std::string byName, byParent, byTransform;
};

TEST_F(DialogTest, OpeningSoundsFollowTheNameAndTheForm) {
    const std::vector<SoundCase> cases{
        {"Alerts/AdsAlert", "", "", ""},
        {"Alerts/GoldAlert", "UI/4090", "", "UI/4090"},
        {"Rewards", "UI/1628", "", "UI/4090"},
        {"RaceLevelUpUser", "UI/1420", "", "UI/4090"},
        {"CratesInfoMarket", "UI/4090", "", "UI/4090"},
        {"Message", "UI/4090", "", "UI/4090"},
        {"Pause", "", "", "UI/4090"},
    };
    for (const auto& c : cases) {
        // Clears the record before opening, so a sound from the previous case cannot pass for this
        // one.
        auto heard = [&](auto open) {
            sounds.clear();
            open();
            return sounds.empty() ? std::string() : sounds.front();
        };
        EXPECT_EQ(heard([&] { ui->ShowDialog(c.name); }), c.byName) << c.name;
        // The cast selects the overload that takes a component as parent, which is silent for each
        // name here. With a transform as parent the same names play UI/4090, except
        // Alerts/AdsAlert.
        EXPECT_EQ(heard([&] { ui->ShowDialog(c.name, static_cast<engine::Component*>(ui), ""); }),
                  c.byParent)
            << c.name;
        EXPECT_EQ(heard([&] { ui->ShowDialog(c.name, ui->AlwaysOverlayParent(), ""); }),
                  c.byTransform)
            << c.name;
    }
}

TEST_F(DialogTest, CloseStoresTheFirstResultAndDestroysTheDialog) {
    DialogController* yes = ui->ShowDialog("Plain");
    yes->Close(true);
    yes->Close(false);
    EXPECT_FALSE(yes->IsOpened());
    EXPECT_EQ(std::any_cast<bool>(yes->Result()), true) << "a closed dialog keeps its first result";
    // Destruction is deferred, so the pointer may still be read after Close, as long as no frame
    // has run.
    EXPECT_TRUE(yes->gameObject().IsPendingDestroy());

    DialogController* no = ui->ShowDialog("Plain");
    // Terminate counts as a refusal: the stored result is a bool false, not an empty value.
    no->Terminate();
    EXPECT_EQ(std::any_cast<bool>(no->Result()), false);

    DialogController* object = ui->ShowDialog("Plain");
    object->Close(std::any(std::string("picked")));
    EXPECT_EQ(std::any_cast<std::string>(object->Result()), "picked");

    auto& closer = engine().CreateObject("Closer").AddComponent<DialogCloseController>();
    // A handle, unlike the raw pointer, turns empty once the frame has destroyed the dialog.
    closer.dialog = object->GetHandle<DialogController>();
    Frames(1);
    EXPECT_FALSE(closer.dialog);
    closer.Close(true);  // its dialog is gone: nothing happens
}

TEST_F(DialogTest, WaitEndsWithoutYieldingOnAClosedDialogAndWhenItsScreenGoes) {
    DialogController* closed = ui->ShowDialog("Plain");
    closed->Close(true);
    bool ended = false;
    // The dialog and the flag are passed as parameters, not captured: captures live in the lambda
    // object, which is gone after this statement, while a suspended routine keeps its parameters.
    runner->StartRoutine([](DialogController* d, bool& ended) -> engine::Routine {
        co_yield d->Wait();
        ended = true;
    }(closed, ended));
    // No frame has run since StartRoutine, so waiting on a closed dialog must finish inside that
    // call.
    EXPECT_TRUE(ended) << "in the same step";

    Build({ScreenType::Map});
    DialogController* orphan = ui->ShowDialog("Plain");
    bool released = false;
    runner->StartRoutine([](engine::Routine wait, bool& released) -> engine::Routine {
        co_yield std::move(wait);
        released = true;
    }(orphan->Wait(), released));
    // A second waiter on the same dialog, in task form. Nobody calls Close here, so both can end
    // only through the destruction of the screen that holds the dialog.
    auto task = orphan->WaitAsync();
    Frames(2);
    EXPECT_FALSE(released);
    ui->CloseAllScreens();
    Frames(2);
    EXPECT_TRUE(released) << "a dialog destroyed with its screen ends as closed";
    Frames(4, 0.05f);
    EXPECT_TRUE(task->IsCompleted);
}

TEST_F(DialogTest, MissingDialogGivesNoneAndSaysWhich) {
    EXPECT_EQ(ui->ShowDialog("NoSuchDialog"), nullptr);
    EXPECT_TRUE(Logged("dialog template missing: NoSuchDialog"));
    // A name that would climb out of the dialogs folder to a screen gives null too.
    EXPECT_EQ(ui->ShowDialog("../Screens/Map"), nullptr);
}

TEST_F(DialogTest, ErrorDialogAddsTheScreenLineOnce) {
    ErrorDialogController* plain = ui->ShowErrorDialog("Broken", "trace");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->gameObject().parent(), ui->AlwaysOverlayParent());
    EXPECT_EQ(plain->context->Message.Get(), "Broken");
    EXPECT_EQ(plain->context->TechInfo.Get(), "trace");
    EXPECT_FALSE(ui->ShowErrorDialog("No trace")->context->TechInfo.Get().empty())
        << "the call stack stands in";

    Build({ScreenType::Map});
    // The expected line comes from the localization itself, so the test does not depend on its
    // wording.
    const std::string screenLine = LocalizationManager::Get("error_info_screen", {"Map"});
    EXPECT_EQ(ui->ShowErrorDialog("Broken", "t")->context->Message.Get(), "Broken\n" + screenLine);

    GameErrorEvent e("Save failed", "disk full");
    // Dispatching the event is enough to open the dialog, and the screen line must appear once in
    // its message, not once from the event and again from the dialog.
    EventManager::DispatchEvent(e);
    const auto overlays = ui->AlwaysOverlayParent()->children();
    auto* shown = overlays.back()->GetComponent<ErrorDialogController>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->context->Message.Get(), "Save failed\n" + screenLine);

    shown->SwitchView();
    EXPECT_TRUE(shown->context->IsAddDataVisible.Get());
    // Registers a bare template under the name of the error dialog, so the next one has a
    // controller but no context to fill.
    engine::ui::RegisterTemplate("Ui/Dialogs/Error", [](engine::GameObject& root) {
        root.AddComponent<ErrorDialogController>();
    });
    EXPECT_FALSE(ui->ShowErrorDialog("x", "y")->context)
        << "a template without the error view model";
}

TEST_F(UiTest, GameErrorEventLogsTheScreenLineAndAddsTheStackOnlyWithAController) {
    Build({ScreenType::Garage});
    // Constructing the event already writes the log, with no dispatch. The empty technical text is
    // filled in because a UiController exists, and the screen line goes to the log while the
    // event's own text stays as given.
    GameErrorEvent withScreen("Cannot read", "");
    EXPECT_FALSE(withScreen.techInfo.empty());
    EXPECT_EQ(withScreen.text, "Cannot read");
    EXPECT_TRUE(Logged("Cannot read\n" + LocalizationManager::Get("error_info_screen", {"Garage"}) +
                       "\r\n"));
}

TEST(GameErrorEventWithoutUi, KeepsTheGivenTechnicalTextAndStillLogs) {
    testing_support::TempFolder data;
    // An engine without a UiController: no screen line is added and the empty technical text stays
    // empty.
    engine::Engine engine(engine::Paths{data.path(), {}});
    GlobalData::IsDebugLog = true;
    // Emptied first, so the last entry is the one this event writes.
    Console::Clear();
    GameErrorEvent e("Cannot write", "");
    EXPECT_TRUE(e.techInfo.empty());
    ASSERT_FALSE(Console::GetFullConsoleLog().empty());
    EXPECT_EQ(Console::GetFullConsoleLog().back().Text, "Cannot write\r\n");
    GlobalData::IsDebugLog = false;
}

class AlertTest : public UiTest {
protected:
    AlertTest() {
        // Indexing the map yields 0 for an id it does not hold, so a currency a test leaves out
        // counts as not owned.
        DialogUtils::OwnedAmount = [this](const std::string& id) { return owned[id]; };
    }
    ~AlertTest() override {
        DialogUtils::OwnedAmount = nullptr;
        // Drops the configuration that the price test installs, so it does not reach later tests.
        GlobalData::Configurations = nullptr;
    }
    std::map<std::string, int> owned;
};

TEST_F(AlertTest, CurrencyAlertsAskForWhatIsMissing) {
    owned = {{"lucky_chip", 5}, {"silver", 40}, {"gold", 10}};
    auto* chips = dynamic_cast<LuckyChipsAlertController*>(
        DialogUtils::ShowAlertDialogByCurrency("lucky_chip", 3));
    ASSERT_NE(chips, nullptr);
    // Owning 5 and needing 3 leaves -2, which is raised to 1. This alert opens even when enough is
    // owned, unlike the silver and gold ones below.
    EXPECT_EQ(chips->amount, 1) << "never fewer than one";
    auto* silver =
        dynamic_cast<SilverAlertController*>(DialogUtils::ShowAlertDialogByCurrency("silver", 100));
    ASSERT_NE(silver, nullptr);
    // 100 needed less 40 owned; the gold alert further down likewise asks for 25 - 10 = 15.
    EXPECT_EQ(silver->amount, 60);
    EXPECT_EQ(sounds.back(), "UI/4090");

    EXPECT_EQ(DialogUtils::ShowAlertDialogByCurrency("silver", 40), nullptr)
        << "owning enough opens nothing";
    EXPECT_EQ(DialogUtils::ShowAlertDialogByCurrency("gold", 5), nullptr);
    auto* gold =
        dynamic_cast<GoldAlertController*>(DialogUtils::ShowAlertDialogByCurrency("gold", 25));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->need, 15);

    auto* points = dynamic_cast<LeaguePointsAlertController*>(
        DialogUtils::ShowAlertDialogByCurrency("league_rating_points", 7));
    ASSERT_NE(points, nullptr);
    // No points are listed as owned, so the whole 7 is missing.
    EXPECT_EQ(points->amount, 7);
    EXPECT_NE(DialogUtils::ShowAlertDialogByCurrency("carXP", 1), nullptr);
    EXPECT_EQ(DialogUtils::ShowAlertDialogByCurrency("nitro", 1), nullptr);

    // For fuel the call returns null although a dialog opens, so the test counts the controller's
    // children instead.
    const std::size_t before = ui->gameObject().children().size();
    EXPECT_EQ(DialogUtils::ShowAlertDialogByCurrency("fuel", 1), nullptr);
    EXPECT_EQ(ui->gameObject().children().size(), before + 1) << "fuel opens its restore dialog";

    // The overload for a resource item follows the same rule: 41 against 40 owned is one short, so
    // the alert opens.
    EXPECT_NE(DialogUtils::ShowAlertDialogByCurrency(DataModel::Constants::ResourceItem("silver", 41)), nullptr);
}

TEST_F(AlertTest, LuckyChipsAlertPricesChipsFromTheRecord) {
    auto* alert = ui->ShowDialog<LuckyChipsAlertController>("Alerts/LuckyChipsAlert");
    alert->Initialize(3);
    EXPECT_EQ(alert->fullPrice, 30) << "10 gold a chip without a price";
    auto config = std::make_shared<Configurations>();
    config->Resources.push_back({});
    config->Resources.back().id = "lucky_chip";
    config->Resources.back().price = "gold:4";
    // The dictionary points at the element in Resources, so its address is taken after the element
    // has been added.
    config->Resources_dic["lucky_chip"] = &config->Resources.back();
    GlobalData::Configurations = config;
    // Initialize works the price out again on each call: 3 chips at 4 gold are 12, where the
    // default gave 30.
    alert->Initialize(3);
    EXPECT_EQ(alert->fullPrice, 12);
    // A price without a whole number after the colon is the default's.
    for (const char* price : {"gold:", "gold:2.5", "gold:-3", "gold", "gold:x"}) {
        // Written straight into the record; ChipPrice must see the new text on its next call, with
        // nothing kept from the last one.
        config->Resources.back().price = price;
        EXPECT_EQ(LuckyChipsAlertController::ChipPrice(), 10) << price;
    }
}

}  // namespace
