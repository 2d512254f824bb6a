/** @file chain_dialogs_fixture.h A hub with the entry chain's dialogs, the alerts and the card dialog, a profile with one car, and recorders of events and reports. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "competition/chain/chain_templates.h"
#include "core/event_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_upgrade_cards_template.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/default_templates.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

namespace testing_support {

// Puts up the profile, templates and screens that the entry chain's dialogs need, and records what
// they send out. The constructor ends with the Map screen shown, so a test can open dialogs at
// once. Events land in `events` by type and log reports in `reports`, both in order of arrival.
// The profile and the event listeners are held globally, so the destructor takes both back.
class ChainDialogsTest : public GlobalsTest {
protected:
    ChainDialogsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
        auto hatch = std::make_shared<DataModel::CarData>();
        hatch->Model = "hatch_gt";
        hatch->Id = "hatch";
        hatch->IsActive = true;
        hatch->Stars = 1;
        user->Cars.push_back(hatch);
        // Differs from the only owned car, so a start that makes the hatch active leaves a visible
        // change.
        user->UserProfileData->ActiveCarModel = "compact_rs";
        for (const char* name : {"SAVE_GAME", "START_PVP", "ACTIVE_CAR_MODEL_CHANGED"}) EventManager::AddEventListener(name, Handler());
        // Keyed by this object and the number 1: the destructor names the same pair with an empty
        // lambda, since the two lambdas themselves could not be matched.
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 1, [this](Events::Event& e) {
            reports.push_back(static_cast<LogAppBasicEvent&>(e));
        }));
        DefaultTemplates::Register();
        CarUpgradeCardsTemplate::Register();
        ChainTemplates::Register();
        // The race screen and the map stand bare: the tests follow the chain, not the race.
        for (const char* path : {"Ui/Screens/Race", "Ui/Screens/Map", "Ui/Screens/Garage"})
            engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenController>();
            });
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    ~ChainDialogsTest() override {
        for (const char* name : {"SAVE_GAME", "START_PVP", "ACTIVE_CAR_MODEL_CHANGED"}) EventManager::RemoveEventListener(name, Handler());
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 1, [](Events::Event&) {}));
        GlobalData::UserProfile.reset();
    }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    // Adding and removing both go through here, so both name the same object and method.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &ChainDialogsTest::OnEvent); }

    template <typename T>
    T* Open(const std::string& name) {
        return ui->ShowDialog<T>(name);
    }
    template <typename T>
    T* Find() {
        return engine().FindObjectOfType<T>();
    }
    // The hatch only while a test leaves the list alone; the list must not be empty.
    std::shared_ptr<DataModel::CarData> Hatch() const { return user->Cars.front(); }
    // Each call appends an entry, even for an id already there. `count` is stored under the card's
    // id as its duplicates; at 0 no resource entry is made.
    void GiveCard(const std::string& id, int level, int count = 0) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        user->UserProfileData->CarUpgradeCards.push_back(card);
        if (count > 0) user->UserProfileData->Resources[id] = count;
    }
    /// Runs frames until the condition holds, at most `limit`.
    template <typename F>
    bool FramesUntil(F condition, int limit = 600) {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // The check after the loop covers the last frame.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    std::shared_ptr<UserData> user;
    UiController* ui = nullptr;
    std::vector<std::string> events;
    // Copies, so a report can be read after its dispatch has ended.
    std::vector<LogAppBasicEvent> reports;
};

}  // namespace testing_support
