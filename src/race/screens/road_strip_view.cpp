/** @file road_strip_view.cpp Gathering what lies around the player for the road strip. */
#include "race/screens/road_strip_view.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/track/trajectory.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/world_pose.h"
#include "race/race_controller.h"
#include "race/race_data.h"
#include "race/screens/road_strip.h"
#include "race/track/obstacle_control.h"
#include "race/track/prize_trigger.h"
#include "race/track/traffic_car_control.h"
#include "race/track/triggers_controller.h"

// Collects what surrounds the player on each Update and writes it as text to the lane label and,
// when that is active, the map label. Places along the track are fractions of the central
// trajectory, turned into metres by its length, so cars, prizes and the finish share one scale.
// Cars bring their lane with them, while prizes and obstacles get theirs from LaneOf, which picks
// the nearest lane line. Those results stay in placed_ until the central trajectory changes.
int RoadStripView::LaneOf(const engine::Vector3& at,
                          const std::vector<std::shared_ptr<const Trajectories::Trajectory>>& lanes, float time) {
    // Stays -1 when there is no lane to measure, and Render leaves such a thing out. Empty entries
    // are skipped but keep their index, so the lane numbers do not shift.
    int nearest = -1;
    float best = 0;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        if (!lanes[lane]) continue;
        const float d = engine::Vector3::Distance(at, lanes[lane]->GetPointAtTime(time));
        // Strictly nearer, so at equal distance the lane further left keeps it.
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(lane);
            best = d;
        }
    }
    return nearest;
}

void RoadStripView::Update() {
    engine::ui::Text* text = label.Get();
    RaceController* race = RaceController::Instance();
    PlayerCar* car = race ? race->GetPlayerCar() : nullptr;
    PlayerCarControl* player = car ? car->playerControl() : nullptr;
    if (!text) return;
    if (!player || !player->centralTrajectory) {
        text->text.clear();
        // The remembered places belong to the line that is gone.
        placed_.clear();
        return;
    }
    const float length = player->centralTrajectory->Distance;
    const int lanes = static_cast<int>(player->laneTrajectories.size());
    std::vector<RoadStrip::Thing> things;
    things.push_back({RoadStrip::Kind::Player, player->laneIndex, player->trackProgressTime * length});
    for (CarControl* other : CarControl::RaceCars()) {
        if (other == player) continue;
        int place = 1;
        // The place is one more than the number of cars further on. Progress of 0.5, 0.4 and 0.4
        // gives places 1, 2 and 2.
        for (CarControl* c : CarControl::RaceCars()) place += c->trackProgressTime > other->trackProgressTime;
        things.push_back({RoadStrip::Kind::Rival, other->laneIndex, other->trackProgressTime * length, 0, place});
    }
    // One walk over the scene per frame, not one per kind; each kind keeps the scene's order.
    std::vector<TrafficCarControl*> traffics;
    std::vector<PrizeTrigger*> prizes;
    std::vector<ObstacleControl*> obstacles;
    for (engine::GameObject* object : engine::Engine::Current().AllObjects()) {
        if (!object->activeInHierarchy() || object->IsPendingDestroy()) continue;
        for (const auto& c : object->components()) {
            if (c->IsDestroyed()) continue;
            if (auto* traffic = engine::ComponentCast<TrafficCarControl>(c.get())) traffics.push_back(traffic);
            if (auto* prize = engine::ComponentCast<PrizeTrigger>(c.get())) prizes.push_back(prize);
            if (auto* obstacle = engine::ComponentCast<ObstacleControl>(c.get())) obstacles.push_back(obstacle);
        }
    }
    for (TrafficCarControl* traffic : traffics) {
        if (!traffic->gameObject().activeInHierarchy() || !traffic->trajectoryId.starts_with("lane_")) continue;
        // Skips the five characters of "lane_" and counts from 0, so "lane_3" becomes lane 2. With
        // no digits atoi gives 0 and the lane -1, which is not drawn.
        const int lane = std::atoi(traffic->trajectoryId.c_str() + 5) - 1;
        things.push_back({RoadStrip::Kind::Traffic, lane, traffic->trajectoryTime * length});
    }
    // A stored place holds a time on one particular line, so another line makes the whole store
    // void.
    if (placedOn_ != player->centralTrajectory.get()) {
        placed_.clear();
        placedOn_ = player->centralTrajectory.get();
    }
    // A prize or an obstacle counts on the lane whose line passes nearest to it.
    const auto place = [&](engine::Component& thing) -> Placed {
        // The nearest-lane search runs once per object, not once per frame. This relies on prizes
        // and obstacles standing still: one that moved would keep the place it had when first
        // seen.
        auto it = placed_.find(&thing);
        if (it != placed_.end()) return it->second;
        const engine::Vector3 at = engine::WorldPose::Position(thing.gameObject());
        // The time found on the central line is used on the lane lines too, so these have to run
        // in step with it.
        const float time = player->centralTrajectory->GetTimeByPos(at);
        const Placed where{LaneOf(at, player->laneTrajectories, time), time};
        return placed_[&thing] = where;
    };
    for (PrizeTrigger* prize : prizes) {
        if (!prize->gameObject().activeInHierarchy()) continue;
        const Placed where = place(*prize);
        things.push_back({RoadStrip::Kind::Prize, where.lane, where.time * length});
    }
    for (ObstacleControl* obstacle : obstacles) {
        // A knocked obstacle rides away on the car that hit it.
        if (!obstacle->gameObject().activeInHierarchy() || obstacle->isActivated) continue;
        const Placed where = place(*obstacle);
        things.push_back({RoadStrip::Kind::Obstacle, where.lane, where.time * length});
    }
    // Negative tells Render to draw no finish, as when there are no triggers.
    float finish = -1;
    if (TriggersController* triggers = TriggersController::Instance()) {
        const float s = triggers->triggersData.startRoadTrigger.time, f = triggers->triggersData.finishRoadTrigger.time;
        finish = f * length;
        // A nitro lane's time counts from start to finish, not over the whole line: with those at
        // 0.1 and 0.9, a time of 0.25 lies at 0.1 + 0.25 * 0.8 = 0.3. Its length counts the gaps
        // between points, so 5 points span 4 distances, and max keeps an empty lane from getting a
        // negative length.
        if (const auto& data = race->GetRaceData())
            for (const NitroLane& nitro : data->NitroLaneItems)
                things.push_back({RoadStrip::Kind::NitroLane, nitro.lane, (s + nitro.timeCenterLane * (f - s)) * length,
                                  nitro.distance * static_cast<float>(std::max(nitro.pointsInLane - 1, 0)) * length});
    }
    if (engine::ui::Text* map = mapLabel.Get(); map && map->gameObject().activeInHierarchy()) {
        TriggersController* triggers = TriggersController::Instance();
        // Without triggers the map covers the whole line, from 0 to 1.
        const float s = triggers ? triggers->triggersData.startRoadTrigger.time : 0;
        const float f = triggers ? triggers->triggersData.finishRoadTrigger.time : 1;
        // Stretches start to finish over the map: 0.5 between 0.1 and 0.9 gives 0.5. The test
        // avoids dividing by zero, and a car before the start gives a negative value that MapLine
        // holds at 0.
        const auto fraction = [&](float time) { return f > s ? (time - s) / (f - s) : 0.0f; };
        std::vector<std::pair<float, int>> rivals;
        for (const RoadStrip::Thing& thing : things)
            if (thing.kind == RoadStrip::Kind::Rival) rivals.push_back({fraction(length > 0 ? thing.metres / length : 0), thing.place});
        // Its line break keeps the map on a line of its own under the lanes at a terminal.
        map->text = RoadStrip::MapLine(fraction(player->trackProgressTime), rivals) + "\n";
    }
    std::string joined;
    // The break goes before each line but the first, so the text does not end in an empty line.
    for (const std::string& line : RoadStrip::Render(lanes, player->trackProgressTime * length, things, finish))
        joined += (joined.empty() ? "" : "\n") + line;
    text->text = joined;
}
