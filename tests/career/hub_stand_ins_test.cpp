/** @file hub_stand_ins_test.cpp Every stand-in a player reaches from the hub's buttons leads back to the hub. */
#include <gtest/gtest.h>

#include <set>

#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/map_arena_screen_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/tutorial_stage.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace {

using career_test::CareerTest;
using engine::GameObject;

class HubStandIns : public CareerTest {
protected:
    HubStandIns() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
        // A bare screen is enough for a button that starts a race; the walk leaves it again
        // without playing.
        engine::ui::RegisterTemplate("Ui/Screens/Race", [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
        Profile().IsAcceptPrivacyPolicy = true;
        Profile().TutorialProgress = TutorialStage::COMPLETED;
        user->prevLeagueIndex = 1;
    }

    // Closes everything first and gives it a frame to go, so the map is built anew. Pointers into
    // the earlier hub must not be used after this call.
    MapArenaScreenController* OpenHub() {
        ui->CloseAllScreens();
        Frames(1);
        ui->ShowScreen(ScreenType::Map, {}, true);
        Frames(40);
        return ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map);
    }
    /// The names from the root down to the object, which find it again in a new hub.
    static std::string PathOf(GameObject& object, const GameObject& root) {
        std::string path = object.name();
        // The root's own name is left out: a button "Play" in a panel "Bottom" reads
        // "Bottom/Play".
        for (GameObject* at = object.parent(); at && at != &root; at = at->parent()) path = at->name() + "/" + path;
        return path;
    }
    // Depth first, in child order. An inactive object ends the descent, so buttons in hidden
    // panels are not collected.
    static void Buttons(GameObject& object, const GameObject& root, std::vector<std::string>& paths) {
        if (!object.activeInHierarchy()) return;
        if (auto* button = object.GetComponent<engine::ui::Button>(); button && button->IsPressable())
            paths.push_back(PathOf(object, root));
        for (GameObject* child : object.children()) Buttons(*child, root, paths);
    }
    // Gives the first active button with this path. Siblings of the same name share a path and all
    // lead to the first of them.
    static GameObject* Find(GameObject& object, const GameObject& root, const std::string& path) {
        if (object.activeInHierarchy() && PathOf(object, root) == path && object.GetComponent<engine::ui::Button>())
            return &object;
        for (GameObject* child : object.children())
            if (GameObject* found = Find(*child, root, path)) return found;
        return nullptr;
    }
    // Searches the object itself and then its children, depth first. The first active match wins,
    // and null means there is none.
    static GameObject* Named(GameObject& object, const std::string& name) {
        if (object.name() == name && object.activeInHierarchy()) return &object;
        for (GameObject* child : object.children())
            if (GameObject* found = Named(*child, name)) return found;
        return nullptr;
    }
    std::vector<DialogController*> OpenDialogs() {
        std::vector<DialogController*> open;
        // A closed dialog may still exist until its destruction is carried out, so those waiting
        // for it are left out.
        for (auto* dialog : engine().FindObjectsOfType<DialogController>())
            if (dialog->IsOpened() && !dialog->gameObject().IsPendingDestroy()) open.push_back(dialog);
        return open;
    }
    /// The shell's own stand-in dialogs (market, car list, leader board) wear the word in their title.
    static bool IsStandIn(DialogController& dialog) {
        if (dynamic_cast<StandInDialogController*>(&dialog)) return true;
        GameObject* title = Named(dialog.gameObject(), "Title");
        auto* text = title ? title->GetComponent<engine::ui::Text>() : nullptr;
        return text && text->text.find("(stand-in)") != std::string::npos;
    }

    UiController* ui = nullptr;
};

TEST_F(HubStandIns, EveryStandInReachableFromTheHubReturnsToItByBackOrClose) {
    MapArenaScreenController* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> paths;
    Buttons(hub->gameObject(), hub->gameObject(), paths);
    // Guards against a hub that opened nearly empty, where the loop below would pass without
    // testing much.
    ASSERT_GT(paths.size(), 10u);

    std::set<std::string> visited;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Looked up afresh each round, since the hub may be a new one. A button that has gone or
        // can no longer be pressed is skipped, not failed.
        GameObject* button = Find(hub->gameObject(), hub->gameObject(), path);
        if (!button || !button->GetComponent<engine::ui::Button>()->IsPressable()) continue;
        engine::ui::Pointer::Tap(*button);
        Frames(60);

        // The cast gives null for a real screen as well as for none, so both fall through to the
        // dialog check.
        auto* screen = dynamic_cast<StandInScreenController*>(ui->GetCurrentScreen());
        DialogController* dialog = nullptr;
        for (auto* open : OpenDialogs())
            if (IsStandIn(*open)) dialog = open;
        if (screen && screen != static_cast<ScreenController*>(hub)) {
            visited.insert(ToString(screen->Type));
            GameObject* back = Named(screen->gameObject(), "Back");
            ASSERT_TRUE(back) << ToString(screen->Type) << " has no Back";
            engine::ui::Pointer::Tap(*back);
        } else if (dialog) {
            auto* standIn = dynamic_cast<StandInDialogController*>(dialog);
            visited.insert(standIn ? standIn->dialogName : dialog->gameObject().name());
            GameObject* close = Named(dialog->gameObject(), "Close");
            ASSERT_TRUE(close) << dialog->gameObject().name() << " has no Close";
            engine::ui::Pointer::Tap(*close);
        } else {
            // Something real opened (a race, a settings dialog): start again from the hub.
            for (auto* open : OpenDialogs()) open->Close(false);
            // If only dialogs had opened, the hub is still current and is kept; otherwise a new
            // one replaces the pointer used by the following rounds.
            if (ui->GetCurrentScreen() != hub) hub = OpenHub();
            ASSERT_NE(hub, nullptr);
            continue;
        }
        // Time for the closing to finish before the hub, the dialogs and the overlay are checked.
        Frames(40);
        EXPECT_EQ(ui->GetCurrentScreen(), hub) << "not back on the hub";
        EXPECT_TRUE(hub->gameObject().activeSelf());
        EXPECT_TRUE(OpenDialogs().empty());
        EXPECT_FALSE(SplashScreenController::Instance()->IsActive()) << "an overlay still covers the hub";
    }
    // The hub's own stand-ins, whatever else is built by now.
    for (const char* name : {"Garage"})
        EXPECT_TRUE(visited.count(name)) << name << " was not reached";
}

}  // namespace
