/** @file map_scene_manager_test.cpp Switching the menu scene's objects by screen kind, and the camera triggers. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cameras/orbit/camera_change_setting_event.h"
#include "career/career_car_collider.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "tutorial/map_scene_manager.h"

namespace {

using Kind = MapSceneManagerItemType;

// Where the witnesses write. It is global because AddComponent creates them without arguments;
// while it is null they write nothing.
std::vector<std::string>* journal = nullptr;

/// Writes "+name" when its object is switched on and "-name" when off.
class Witness : public engine::Component {
protected:
    void OnEnable() override {
        if (journal) journal->push_back("+" + gameObject().name());
    }
    void OnDisable() override {
        if (journal) journal->push_back("-" + gameObject().name());
    }
};

// Builds scene items and a manager by hand. Items must be created before Manager() is called,
// since the manager collects its objects when it wakes.
class MenuSceneManager : public testing_support::EngineTest {
protected:
    MenuSceneManager() { journal = &log; }
    // The log is destroyed before the base fixture. An object switched off during engine teardown
    // must find null here and not a pointer to a dead list.
    ~MenuSceneManager() override { journal = nullptr; }

    // Tests that read the log clear it first, which drops the entries written while items were
    // created and first sorted.
    engine::GameObject& Item(const std::string& name, std::vector<Kind> kinds) {
        auto& object = engine().CreateObject(name);
        object.AddComponent<MapSceneManagerItemController>().screenTypes = std::move(kinds);
        object.AddComponent<Witness>();
        return object;
    }
    MapSceneManager& Manager() { return engine().CreateObject("Manager").AddComponent<MapSceneManager>(); }

    std::vector<std::string> log;
};

TEST_F(MenuSceneManager, EverythingHidesBeforeAnythingShowsAndSharedObjectsStayOn) {
    auto& map = Item("MapOnly", {Kind::MAP});
    auto& garage = Item("GarageOnly", {Kind::GARAGE_VIEW});
    auto& shared = Item("Street", {Kind::MAP, Kind::GARAGE_VIEW});
    auto& never = Item("Nothing", {});
    MapSceneManager& manager = Manager();
    manager.PrepareScene(Kind::MAP);
    EXPECT_TRUE(map.activeSelf());
    EXPECT_FALSE(garage.activeSelf());
    EXPECT_TRUE(shared.activeSelf());
    EXPECT_FALSE(never.activeSelf()) << "an empty kind list is always hidden";

    log.clear();
    manager.PrepareScene(Kind::GARAGE_VIEW);
    // The order is the point: the old object goes off before the new one comes on. Street belongs
    // to both kinds and so leaves no entry at all.
    EXPECT_EQ(log, (std::vector<std::string>{"-MapOnly", "+GarageOnly"})) << "the shared object is never switched off";
    EXPECT_TRUE(shared.activeSelf());

    log.clear();
    manager.PrepareScene(Kind::GARAGE_VIEW);
    EXPECT_TRUE(log.empty()) << "the same kind twice changes nothing";
}

TEST_F(MenuSceneManager, AnObjectInactiveWhenTheManagerWokeIsNeverManaged) {
    auto& late = Item("Late", {Kind::MAP});
    late.SetActive(false);
    auto& early = Item("Early", {Kind::GARAGE_VIEW});
    MapSceneManager& manager = Manager();
    // Two items exist but one was collected, because Late was already inactive when the manager
    // woke.
    ASSERT_EQ(manager.objects.size(), 1u);
    manager.PrepareScene(Kind::MAP);
    EXPECT_FALSE(late.activeSelf()) << "listed for the kind, but not managed";
    // Early is managed and lists another kind, so it is hidden. Late is hidden too, but because
    // nobody switches it on.
    EXPECT_FALSE(early.activeSelf());
}

// Keeps the last setting asked for. It starts empty, so an empty string after a call means that no
// request with a setting was heard.
struct Heard {
    std::string setting;
    void On(Events::Event& e) {
        if (auto* change = dynamic_cast<CameraChangeSettingEvent*>(&e)) setting = change->settings;
    }
};

TEST_F(MenuSceneManager, TheMenuCarAsksForTheSettingOfATriggerItEnters) {
    auto heard = std::make_shared<Heard>();
    EventManager::AddEventListener(CameraChangeSettingEvent::ID, Events::EventHandler::Bind(heard, &Heard::On));
    auto& car = engine().CreateObject("Car").AddComponent<CareerCarCollider>();
    auto& volume = engine().CreateObject("Volume");
    auto& collider = volume.AddComponent<engine::BoxCollider>();
    // Calls the trigger handler directly, so no physics step or real overlap is needed.
    car.OnTriggerEnter(collider);
    EXPECT_EQ(heard->setting, "") << "a volume without a camera trigger is ignored";
    // Added to the same volume, which makes the trigger component the one difference between the
    // two calls.
    volume.AddComponent<CareerCameraTrigger>();
    car.OnTriggerEnter(collider);
    EXPECT_EQ(heard->setting, "default") << "a trigger left as the scene made it";
    EventManager::RemoveEventListener(CameraChangeSettingEvent::ID, Events::EventHandler::Bind(heard, &Heard::On));
}

}  // namespace
