/** @file map_scene_manager.h The menu scene's objects switched by the screen that shows them. */
#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton.h"
#include "engine/component.h"
#include "engine/handle.h"

enum class MapSceneManagerItemType : std::int32_t {
    MAP = 0,
    CRATES = 1,
    CHAMPIONSHIP = 2,
    CAREER = 3,
    BRAKE_MINIGAME = 4,
    EVENTS = 5,
    MARKET = 6,
    TESTDRIVE = 7,
    DONUTS = 8,
    ARENA = 9,
    TOURNAMENT = 10,
    CROWD_RACES = 11,
    TIME_TRIALS = 12,
    DRAG_RACERS = 13,
    DRIFT_TRAINS = 14,
    GARAGE_UNCLAIMED = 15,
    GARAGE_VIEW = 16,
    GARAGE_EDIT = 17,
    CLAIM = 18,
    DAILY = 19,
    CONTRACTS = 20,
    DONUTS_AUTORACE = 21,
    SCREENSHOT_EDITOR = 22,
    GARAGE_CAR_LEVELUP = 23,
};

/// On each managed object: the screen kinds for which it is visible (none: always hidden).
class MapSceneManagerItemController : public engine::Component {
public:
    std::vector<MapSceneManagerItemType> screenTypes;
};

class MapSceneManager : public Singleton<MapSceneManager> {
public:
    /// Filled once when the manager wakes, with the items active at that moment.
    std::vector<engine::Handle<MapSceneManagerItemController>> objects;

    /// Exactly the managed objects listed for the kind are active afterwards; all others are
    /// switched off before any is switched on, so an object of both screens stays on.
    void PrepareScene(MapSceneManagerItemType screenType);

protected:
    void Awake() override;
};
