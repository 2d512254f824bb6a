/** @file road_strip_view.cpp Gathering what lies around the player for the road strip. */
#include "race/screens/road_strip_view.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "race/race_controller.h"
#include "race/race_data.h"
#include "race/screens/road_strip.h"
#include "race/track/traffic_car_control.h"
#include "race/track/trajectory.h"
#include "race/track/triggers_controller.h"

void RoadStripView::Update() {
    engine::ui::Text* text = label.Get();
    RaceController* race = RaceController::Instance();
    PlayerCar* car = race ? race->GetPlayerCar() : nullptr;
    PlayerCarControl* player = car ? car->playerControl() : nullptr;
    if (!text) return;
    if (!player || !player->centralTrajectory) {
        text->text.clear();
        return;
    }
    const float length = player->centralTrajectory->Distance;
    const int lanes = static_cast<int>(player->laneTrajectories.size());
    std::vector<RoadStrip::Thing> things;
    things.push_back({RoadStrip::Kind::Player, player->laneIndex, player->trackProgressTime * length});
    for (CarControl* other : CarControl::RaceCars()) {
        if (other == player) continue;
        int place = 1;
        for (CarControl* c : CarControl::RaceCars()) place += c->trackProgressTime > other->trackProgressTime;
        things.push_back({RoadStrip::Kind::Rival, other->laneIndex, other->trackProgressTime * length, 0, place});
    }
    for (TrafficCarControl* traffic : engine::Engine::Current().FindObjectsOfType<TrafficCarControl>()) {
        if (!traffic->gameObject().activeInHierarchy() || !traffic->trajectoryId.starts_with("lane_")) continue;
        const int lane = std::atoi(traffic->trajectoryId.c_str() + 5) - 1;
        things.push_back({RoadStrip::Kind::Traffic, lane, traffic->trajectoryTime * length});
    }
    float finish = -1;
    if (TriggersController* triggers = TriggersController::Instance()) {
        const float s = triggers->triggersData.startRoadTrigger.time, f = triggers->triggersData.finishRoadTrigger.time;
        finish = f * length;
        if (const auto& data = race->GetRaceData())
            for (const NitroLane& nitro : data->NitroLaneItems)
                things.push_back({RoadStrip::Kind::NitroLane, nitro.lane, (s + nitro.timeCenterLane * (f - s)) * length,
                                  nitro.distance * static_cast<float>(std::max(nitro.pointsInLane - 1, 0)) * length});
    }
    std::string joined;
    for (const std::string& line : RoadStrip::Render(lanes, player->trackProgressTime * length, things, finish))
        joined += (joined.empty() ? "" : "\n") + line;
    text->text = joined;
}
