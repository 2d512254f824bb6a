/** @file cutscene_fixture.h A race on the first built-in track with the UI, the audio, the UI camera and the cutscene controller. */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "car/drive/car_control.h"
#include "car/drive/player_car.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "engine/time.h"
#include "race/race_controller.h"
#include "race/race_fixture.h"
#include "race/screens/cutscenes/camera_black_out.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/track/track_scenes.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace cutscene_test {

/// Every phase the race announced, with the race time and the frame it came in.
class PhaseLog {
public:
    // The time serves for measuring delays between phases, and the frame number for proving that
    // two phases came in the same frame.
    struct Entry {
        RacePhase phase;
        float time;
        long frame;
    };
    // The handler is bound to this object's address. The destructor binds a second, equal handler
    // to remove it, and copying is deleted because a copy would never have been registered itself.
    PhaseLog() { EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler()); }
    ~PhaseLog() { EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler()); }
    PhaseLog(const PhaseLog&) = delete;
    PhaseLog& operator=(const PhaseLog&) = delete;
    std::vector<Entry> entries;
    bool Has(RacePhase phase) const {
        for (const auto& e : entries)
            if (e.phase == phase) return true;
        return false;
    }
    // Returns the earliest entry if a phase came more than once, or null if it never came. The
    // pointer goes into the vector, so a phase announced later can invalidate it: copy the time
    // out before running more frames.
    const Entry* Find(RacePhase phase) const {
        for (const auto& e : entries)
            if (e.phase == phase) return &e;
        return nullptr;
    }

private:
    void On(Events::Event& e) {
        // The cast holds because this handler is registered for RACE_PHASE_CHANGED alone.
        entries.push_back({static_cast<RacePhaseChangedEvent&>(e).Phase, engine::Time::TimeSinceStart(), engine::Time::FrameCount()});
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &PhaseLog::On); }
};

/// Counts an event by name, with the game time of the last one.
class EventLog {
public:
    // The registration uses name_, not the parameter, which has been moved from by then.
    explicit EventLog(std::string name) : name_(std::move(name)) { EventManager::AddEventListener(name_, Handler()); }
    ~EventLog() { EventManager::RemoveEventListener(name_, Handler()); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    int count = 0;
    // Stays at -1 until the first event, and each later event overwrites it.
    float at = -1;

private:
    void On(Events::Event&) {
        ++count;
        at = engine::Time::TimeSinceStart();
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &EventLog::On); }
    std::string name_;
};

// The constructor builds the world in a fixed order: track data and sound clips, then the scene
// with its race controller, then UI, audio, camera and last the cutscene controller. A log made in
// a test body therefore registers after the controller's creation.
class CutsceneTest : public race_test::RaceTest {
protected:
    static constexpr float kFrame = 0.02f;

    CutsceneTest() {
        GlobalData::IsDebugLog = true;
        Console::Clear();
        engine::Time::SetFixedDeltaTime(kFrame);
        track.id = "docks";
        track.scene = "Track_docks";
        track.road = "road_docks";
        config->Tracks.push_back(track);
        Configurations::Optimize(*config);
        TrackScenes::RegisterTemplates({});
        TrackScenes::Register(engine(), {track});
        // The clips are registered under Sounds/ before the scene loads. They hold a name and a
        // length of one second, which is enough to check what is looping.
        for (const char* sound : {"surround1", "jingle_win", "jingle_loose", "launch_wait", "launch_start", "wind"}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = sound;
            clip->length = 1;
            engine().resources().Register(std::string("Sounds/") + sound, clip);
        }
        // The scene is the track's scene name with _day added. EXPECT is used because a fatal
        // ASSERT returns from its function and cannot stand in a constructor.
        EXPECT_TRUE(engine().LoadScene("Track_docks_day"));
        Frames(1, kFrame);
        race = RaceController::Instance();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // The audio plays nothing before the user settings are loaded.
        if (!GlobalData::GameSettings) GlobalData::GameSettings = std::make_shared<GameSettings>();
        audio = &engine().CreateObject("Audio").AddComponent<AudioController>();
        blackOut = &CameraBlackOut::CreateUiCamera();
        controller = &engine().CreateObject(CutsceneRaceController::kObjectName).AddComponent<CutsceneRaceController>();
    }
    ~CutsceneTest() override {
        // Touches and the debug flag are static and would otherwise carry over into the next test.
        engine::Input::Reset();
        GlobalData::IsDebugLog = false;
    }

    // Builds a race with one bot on lane_1 and the player on lane_2. The type, start type and
    // minigame flag are the inputs for the choice of the start.
    std::shared_ptr<RaceData> Record(RaceType type = RaceType::Regular, RaceStartType start = RaceStartType::Standing,
                                     bool minigame = false) {
        auto data = std::make_shared<RaceData>();
        data->Type = type;
        data->StartType = start;
        data->StartMinigame = minigame;
        data->Track = std::make_shared<TrackData>();
        data->Track->Id = track.id;
        data->Track->Scene = track.scene;
        data->Track->Road = track.road;
        auto bot = std::make_shared<RaceMember>(Car(), RaceMemberType::Bot);
        bot->TrajectoryId = "lane_1";
        data->BotMembers.push_back(bot);
        data->PlayerMember = std::make_shared<RaceMember>(Car(), RaceMemberType::Player);
        data->PlayerMember->TrajectoryId = "lane_2";
        return data;
    }
    /// Builds the race and sets `StartAnimation`, as the race screen does.
    void Begin(const std::shared_ptr<RaceData>& record) {
        race->Init(*record);
        // The phase event is dispatched inside this call, so the start module has already been
        // selected when Begin returns. Init has to come first, since the start needs the cars.
        race->SetRacePhase(RacePhase::StartAnimation);
    }
    CarControl& Player() { return *race->GetPlayerCar()->controlComp; }
    bool Looping(const std::string& id) const { return audio->loopedSounds().count(id) > 0; }
    /// Frames until the condition holds; false after `seconds` of game time.
    template <typename Condition>
    bool RunUntil(Condition condition, float seconds = 30) {
        // The condition is tested before each frame, so one that already holds costs no game time,
        // and once more after the last frame. The default of 30 s is about 1500 frames.
        for (float t = 0; t < seconds; t += kFrame) {
            if (condition()) return true;
            Frames(1, kFrame);
        }
        return condition();
    }
    /// A finger on the screen for one frame.
    void Tap() {
        // The touch is present for exactly one frame. Its release is first seen in the frame after
        // Tap returns, so a step that waits for the finger to go needs another frame.
        engine::Input::SetTouch(7, 10, 10);
        Frames(1, kFrame);
        engine::Input::RemoveTouch(7);
    }
    bool Logged(const std::string& part) const {
        // Matches part of an entry's text. The constructor clears the console, so messages from
        // earlier tests cannot match.
        for (const auto& entry : Console::GetFullConsoleLog())
            if (entry.Text.find(part) != std::string::npos) return true;
        return false;
    }

    TrackConfig track;
    // These point to components that live on the engine's objects, and the fixture does not delete
    // them.
    RaceController* race = nullptr;
    UiController* ui = nullptr;
    AudioController* audio = nullptr;
    CameraBlackOut* blackOut = nullptr;
    CutsceneRaceController* controller = nullptr;
};

}  // namespace cutscene_test
