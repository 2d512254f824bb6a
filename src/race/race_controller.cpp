/** @file race_controller.cpp Race set-up, the per-frame run, the jammer and the judgement of the result. */
#include "race/race_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/car_audio_race_hooks.h"
#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_collider.h"
#include "car/drive/car_input.h"
#include "car/drive/car_params.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/player_car_damage_event.h"
#include "car/drive/race_replay_recorder.h"
#include "car/look/effects/fog_settings_observer.h"
#include "car/look/effects/reflection_probes_controller.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "car/track/trajectory_controller.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/layers.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "core/tags.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world_pose.h"
#include "profile/car_data_extensions_params.h"
#include "race/car_data_extensions_race.h"
#include "race/extensions_track.h"
#include "race/race_setup_check.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/minimap_controller.h"
#include "race/track/checkpoint_trigger.h"
#include "race/track/obstacles_controller.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_decor_controller.h"
#include "race/track/traffic_controller.h"
#include "race/track/triggers_controller.h"
#include "state/application_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "tutorial/tutorial_utils.h"

using Trajectories::Trajectory;
using Trajectories::TrajectoryController;

namespace {

constexpr const char* kSlalomObtained = "SlalomObtainedEvent";

// One handle shared by `Instance`, which fills it, and `OnDestroy`, which empties it when it
// points at the dying controller.
engine::Handle<RaceController>& Cached() {
    static engine::Handle<RaceController> cached;
    return cached;
}

/// A copy the set-up may write into without touching the caller's record.
std::shared_ptr<RaceData> OwnCopy(const RaceData& source) {
    // Copying the record alone would still share what its pointers lead to, so the track and the
    // members are cloned as well. `Build` changes the members' `TimeOffset`; on shared members, a
    // second race from the same source would shift them again.
    auto copy = std::make_shared<RaceData>(source);
    if (source.Track) copy->Track = std::make_shared<TrackData>(*source.Track);
    if (source.PlayerMember) copy->PlayerMember = std::make_shared<RaceMember>(*source.PlayerMember);
    // Taken by reference, so the clone replaces the pointer inside the copy; null entries stay
    // null and are skipped by `Build`.
    for (auto& bot : copy->BotMembers)
        if (bot) bot = std::make_shared<RaceMember>(*bot);
    return copy;
}

// The member's own `Parameters` win over those of its car, which then gives just the model name. A
// member with neither gets default parameters.
CarParams ParamsOf(const RaceMember& member) {
    const auto& car = member.CarData();
    if (member.Parameters) return CarParams(*member.Parameters, car ? car->Model.value_or(std::string()) : std::string());
    return car ? CarParams(*car) : CarParams();
}

std::string Format(const char* pattern, std::initializer_list<std::string> args) {
    return ResourcesManager::ToPath(pattern, std::vector<std::string>(args));
}

std::string Number(float value) {
    char text[64];
    // `%g` drops trailing zeros, so 0.025 is logged as "0.025" and not as "0.025000".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

int CogOf(const RaceMember& member) {
    // The value goes into log lines and nothing else here, so a failure to work it out becomes 0
    // instead of stopping the set-up.
    try {
        return CarDataExtensions::GetCog(member);
    } catch (const std::exception&) {
        return 0;
    }
}

/// The lanes "lane_1" ... in their order, and the index of the member's among them (the lane
/// is added when it is none of them, so the car always drives on its own lane).
int LaneIndexOf(std::vector<std::shared_ptr<const Trajectory>>& lanes, const std::shared_ptr<Trajectory>& lane) {
    // Lanes are matched by pointer, not by content. With three lanes in the list, an unknown one
    // is appended and gets index 3, so the caller must pass a list that may grow.
    for (std::size_t i = 0; i < lanes.size(); ++i)
        if (lanes[i] == lane) return static_cast<int>(i);
    lanes.push_back(lane);
    return static_cast<int>(lanes.size()) - 1;
}

/// Finish times rounded to 3 decimals, halves to even.
long long RoundedFinish(float time) {
    // Whole thousandths can be compared exactly: 61.2341 and 61.2344 both become 61234 and count
    // as a tie. The halves-to-even rule comes from the default floating-point rounding mode, which
    // `nearbyint` follows.
    return static_cast<long long>(std::nearbyint(static_cast<double>(time) * 1000.0));
}

}  // namespace

RaceController::RaceController() {
    racePhaseChangeEventCache.Phase = RacePhase::Init;
    // The hooks capture nothing and look the race up when they are called, so they hold no pointer
    // to a controller that is gone.
    CarAudioRaceHooks& sounds = CarAudioRaceHooks::Get();
    sounds.raceFound = [] { return Instance() != nullptr; };
    sounds.standingStart = [] {
        const RaceController* race = Instance();
        return race && race->StartType() == RaceStartType::Standing;
    };
}

RaceController::~RaceController() {
    // Cleared only when it is still this object, so that a newer race which has taken the place
    // keeps it.
    if (ICarRace::Current() == this) ICarRace::SetCurrent(nullptr);
    if (IRaceCameraRace::Current() == this) IRaceCameraRace::SetCurrent(nullptr);
}

RaceController* RaceController::Instance() {
    // Searches the scene while the handle is empty and returns null without an engine. A failed
    // search is not remembered, so the next call searches again.
    auto& cached = Cached();
    if (!cached && engine::Engine::Exists()) {
        if (auto* found = engine::Engine::Current().FindObjectOfType<RaceController>())
            cached = found->GetHandle<RaceController>();
    }
    return cached.Get();
}

// --- set-up -----------------------------------------------------------------------------------

void RaceController::Init(const RaceData& source) {
    // A second call is logged and leaves the running race untouched, while a bad record or a
    // failed build throws `RaceSetupError`. `initialised_` is set after a successful build, so a
    // failed one does not block another try.
    if (initialised_) {
        Console::Error("[RaceController] Init was called again on a scene whose race is built; the second race is refused.");
        return;
    }
    // A record that cannot race is refused before anything is built.
    if (const auto fault = RaceSetupCheck::Check(source, "the race")) throw RaceSetupError(*fault);
    ICarRace::SetCurrent(this);
    try {
        Build(source);
    } catch (const std::exception& e) {
        // `DestroyCars` goes through `ownedCars_`, so it also reaches a car whose set-up broke off
        // halfway. Without `raceData`, `Update` and the getters then act as if there were no race.
        DestroyCars();
        raceData.reset();
        throw RaceSetupError(std::string("the race cannot be set up: ") + e.what());
    }
    initialised_ = true;
    // The minimap shows only while the cars race.
    if (auto* map = engine::Engine::Current().FindObjectOfType<MinimapController>()) minimap = map->gameObject().GetHandle();
    if (minimap) minimap->SetActive(racePhase == RacePhase::Go);
    // The tutorial's road steps pause this race and read its player's input.
    auto& hooks = TutorialUtils::Hooks();
    // These hooks capture `this`, so `OnDestroy` has to clear them before the controller goes;
    // otherwise a tutorial step could call into a dead object.
    hooks.pauseRace = [this] { Pause(); };
    hooks.unpauseRace = [this] { Unpause(); };
    hooks.playerInput = [this] { return playerInputComp; };
    hooks.setPhaseGo = [this] { SetRacePhase(RacePhase::Go); };
    hooks.isTutorialRace = [this] { return raceData && raceData->IsTutorialEnabled; };
}

void RaceController::Build(const RaceData& source) {
    // 1.
    const double started = engine::Time::RealtimeSinceStartup();
    // From here on, work on the copy: the offsets below are written into its members, and later
    // the time limit into its goal.
    raceData = OwnCopy(source);
    RaceData& race = *raceData;
    // Checked again although `Init` has checked the record, because the pointers are dereferenced
    // straight after.
    if (!race.Track) throw RaceSetupError("the race has no track");
    if (!race.PlayerMember || !race.PlayerMember->CarData()) throw RaceSetupError("the race has no player member");
    const TrackData& track = *race.Track;
    jammerChargeSpeed = track.JammerChargeSpeed;

    // 2.
    auto* trajectories = TrajectoryController::Instance();
    auto* triggers = TriggersController::Instance();
    if (!trajectories || !triggers) throw RaceSetupError("the scene has no trajectory or trigger controller");
    // Both controllers must be initialised before the lines below read the start and finish times
    // and the trajectories from them.
    trajectories->Init(track);
    triggers->Init(race);
    const float t0 = triggers->triggersData.startRoadTrigger.time;
    const float finish = triggers->triggersData.finishRoadTrigger.time;
    const std::shared_ptr<Trajectory> central = trajectories->CentralTrajectory();
    // Copied into a list of pointers to const, the form that `SetTrack` takes.
    std::vector<std::shared_ptr<const Trajectory>> lanes(trajectories->LaneTrajectories().begin(),
                                                         trajectories->LaneTrajectories().end());

    // 3.
    CarVisualSettings botSettings;
    botSettings.carLightType = CarLightTypes::All;
    botSettings.carLightMode = static_cast<CarLightMode>(Extensions::GetCarLightMode(track));
    botSettings.multiplerLightF = 0.5f;
    botSettings.multiplerLightR = 0.3f;
    botSettings.shadowTransparent = Extensions::GetCarShadowTransparent(track);
    botSettings.isCreateVinylCache = false;
    botSettings.bodyTextureResolution = 1024;

    // Shared by bots and player. The start and finish are given on the central trajectory and
    // converted to the car's own lane, because the same spot can have another time there.
    // `TimeOffset` goes into the start time, so it must be final before this is called.
    const auto place = [&](CarControl& control, const RaceMember& member, const std::shared_ptr<Trajectory>& lane) {
        control.SetParams(ParamsOf(member));
        // A fresh copy for this car, because `LaneIndexOf` may append to it and it is then moved
        // away. The index has to be found before the move.
        auto carLanes = lanes;
        const int index = LaneIndexOf(carLanes, lane);
        control.SetTrack(central, std::move(carLanes), index);
        control.startTime = trajectories->CentralToTrajectoryTime(t0 + member.TimeOffset, *lane);
        control.finishTime = trajectories->CentralToTrajectoryTime(finish, *lane);
    };

    // 4.
    for (const auto& member : race.BotMembers) {
        // `Bots` uses the same test to pair the members with `botsList`; change both together, or
        // the pairs shift.
        if (!member || !member->LoadInRace) continue;
        if (!member->CarData()) throw RaceSetupError("a bot member has no car");
        const std::shared_ptr<Trajectory> lane = trajectories->GetLaneTrajectory(member->TrajectoryId);
        if (!lane) throw RaceSetupError("the track has no lane '" + member->TrajectoryId + "'");
        // Metres become a share of the lane's length: 50 m on a 2000 m lane adds 0.025. The length
        // test avoids a division by zero.
        if (member->MetersOffset != 0 && lane->Distance > 0) member->TimeOffset += member->MetersOffset / lane->Distance;
        // `botSettings` is reused from bot to bot, so both fields are written anew for each one. A
        // bot in a visual mode other than `DEFAULT` gets no collision collider.
        botSettings.disableCollisionCollider = member->IsGhost != CarVisualMode::DEFAULT;
        botSettings.visualMode = member->IsGhost;

        // The list holds just bots at this point, as the player is added last, so the ids run 0,
        // 1, 2 and match the positions in `botsList`.
        const int number = static_cast<int>(carsList.size());
        // The car drives the member's record itself: the result rows and markers find it by that.
        auto owned = std::make_unique<BotCar>(member->CarData(), member->IsAuto, botSettings);
        // The reference stays valid after the move below: the pointer changes hands, the car
        // itself does not move.
        BotCar& bot = *owned;
        bot.SceneObjectName = "[Bot] id-" + std::to_string(number);
        // Handed over before `Compile`, so that if a later step throws, `DestroyCars` still finds
        // the car.
        ownedCars_.push_back(std::move(owned));
        bot.Compile();
        BotCarControl& control = *bot.botControl();
        place(control, *member, lane);
        control.ResetPositionAndRotation(control.startTime);
        control.InitModifiers();
        control.isCanDriveLeftRight = race.Type == RaceType::Regular || race.Type == RaceType::Drift;
        // Drawn once per set-up, so a restart keeps the bot's delay unless its control resets it.
        control.startDelay = engine::Random::Range(0.0f, kMaxStartDelay);
        control.id = std::to_string(number);

        bool loaded = false;
        // A bot with no replay named, or whose file fails to load, still joins the race; a failed
        // load is logged as a warning.
        if (bot.input() && !member->Replay.empty()) {
            const std::string path = Format(kReplayPath, {track.Scene, track.Road, member->Replay});
            loaded = bot.input()->LoadReplay(path);
            if (!loaded) Console::Warning("[RaceController] Bot" + control.id + ": no replay at '" + path + "'");
        }
        // Listed after its set-up is complete. `botsList` and `botReplayLoaded_` grow together, so
        // one index serves both.
        carsList.push_back(&bot);
        botsList.push_back(&bot);
        botReplayLoaded_.push_back(loaded);
        Console::Log("Bot" + control.id + ": cog(" + std::to_string(CogOf(*member)) + ") replay(" + member->Replay +
                     ") offset(" + Number(member->TimeOffset) + ")");
    }

    // 5. No bot, no checkpoints: the record check refuses such a race before it gets here.
    if (race.Goal.Type == RaceGoalType::CheckpointsDynamic && !botsList.empty()) {
        BotCarControl& first = *botsList.front()->botControl();
        // The first bot alone carries the checkpoints. With 4 of them, a start at 0.1 and 0.8
        // between start and finish, they lie at 0.1, 0.3, 0.5 and 0.7, so the last comes before
        // the finish. A count of 0 skips the loop and with it the division.
        const int n = static_cast<int>(race.Goal.GetParameterAsFloat(0));
        for (int i = 0; i < n; ++i)
            first.checkpoints.push_back(t0 + (first.finishTime - first.startTime) / static_cast<float>(n) * static_cast<float>(i));
    }

    // 6.
    CarVisualSettings playerSettings;
    // Copied field by field, because `botSettings` still holds the collider and visual mode of the
    // last bot, which must not pass to the player.
    playerSettings.carLightType = botSettings.carLightType;
    playerSettings.carLightMode = botSettings.carLightMode;
    playerSettings.multiplerLightF = botSettings.multiplerLightF;
    playerSettings.multiplerLightR = botSettings.multiplerLightR;
    playerSettings.shadowTransparent = botSettings.shadowTransparent;
    playerSettings.bodyTextureResolution = 2048;

    // 7.
    RaceMember& playerMember = *race.PlayerMember;
    auto owned = std::make_unique<PlayerCar>(playerMember.CarData(), playerSettings);
    PlayerCar& player = *owned;
    player.SceneObjectName = "[Player] " + playerMember.CarData()->Nickname.value_or(std::string());
    // As with the bots, ownership is passed on before the steps that can throw.
    ownedCars_.push_back(std::move(owned));
    player.Compile();
    PlayerCarControl& control = *player.playerControl();
    const std::shared_ptr<Trajectory> lane = trajectories->GetLaneTrajectory(playerMember.TrajectoryId);
    if (!lane) throw RaceSetupError("the track has no lane '" + playerMember.TrajectoryId + "'");
    // Must come before `place`, which turns `TimeOffset` into the start time. Here the metres are
    // subtracted: 20 m on a 2000 m lane lowers the offset by 0.01.
    if (playerMember.MetersOffset != 0 && lane->Distance > 0)
        playerMember.TimeOffset -= playerMember.MetersOffset / lane->Distance;
    place(control, playerMember, lane);
    control.InitModifiers();
    // A drag race gives the player manual gears and takes away left and right driving; other race
    // types do the reverse.
    control.isManualTransmissionControl = race.Type == RaceType::Drag;
    control.isCanDriveLeftRight = race.Type != RaceType::Drag;

    // 8.
    if (player.input() && !playerMember.Replay.empty()) {
        const std::string path = Format(kReplayPath, {track.Scene, track.Road, playerMember.Replay});
        if (!player.input()->LoadReplay(path)) Console::Warning("[RaceController] Player: no replay at '" + path + "'");
    }
    // Also tells `DestroyCars` that the camera may be following this race's player, so it is set
    // before the camera gets its target.
    playerInputComp = player.input();
    engine::Log::Info("Player: cog(" + std::to_string(CogOf(playerMember)) + ")");
    // Added after the bots, whose numbers come from the size of this list.
    carsList.push_back(&player);

    // 9.
    if (auto* camera = RaceCamera::Instance()) {
        // The scene may have no camera, and the services of the next step may be missing too; the
        // race is then built without them.
        camera->target = player.gameObject();
        camera->Initialize(race.Type);
    }

    // 10.
    if (auto* probes = ServiceLocator::Resolve<ReflectionProbesController>()) probes->Init(track);
    if (auto* decor = ServiceLocator::Resolve<TrackDecorController>()) decor->Init(race);
    if (auto* traffic = ServiceLocator::Resolve<TrafficController>()) traffic->Init(race);
    if (auto* obstacles = ServiceLocator::Resolve<ObstaclesController>()) obstacles->Init(race);

    // 11.
    char seconds[32];
    // Covers the steps up to here, with the loading of cars and replays; the reset below is not
    // counted.
    std::snprintf(seconds, sizeof seconds, "%.3f", engine::Time::RealtimeSinceStartup() - started);
    Console::Info("[RaceController] Init RaceController time: <b>" + std::string(seconds) + "s.</b>",
                  ConsoleChannelType::Stopwatch);

    // 12.
    ResetParameters();

    // 13.
    if (!gameObject().GetComponent<FogSettingsObserver>()) gameObject().AddComponent<FogSettingsObserver>();

    // These hooks hold a handle instead of `this` and check it on each call, so an ended race
    // gives no action, or a start time of 0.
    PrerenderRaceCarPlaceController::hooks.clearCars = [handle = GetHandle<RaceController>()]() {
        if (auto* self = handle.Get()) self->ClearCars();
    };
    PrerenderRaceCarPlaceController::hooks.getStartTime = [handle = GetHandle<RaceController>()]() {
        auto* self = handle.Get();
        return self ? self->GetStartTime() : 0.0f;
    };
}

void RaceController::ResetParameters() {
    // 1.
    if (auto* triggers = TriggersController::Instance()) triggers->Reset();
    if (auto* traffic = ServiceLocator::Resolve<TrafficController>()) traffic->Reset();
    if (auto* camera = RaceCamera::Instance()) camera->Reset();
    // The dynamic checkpoints are dropped again by the bots of the new run.
    for (auto& checkpoint : droppedCheckpoints_)
        if (auto* object = checkpoint.Get()) engine::Engine::Current().Destroy(*object);
    // Emptied so that the numbers in the names of new checkpoints, taken from the list's size,
    // begin at 0 again.
    droppedCheckpoints_.clear();

    // 2.
    for (CarControl* control : Controls())
        for (auto& modifier : control->carModifiers) modifier->Stop();

    // 3.
    elapsedTime_ = 0;
    // The goal counter must fall back with the others, or a new run would begin with the hits,
    // gates or checkpoints of the last one.
    goalCounter = slalomCounter = playerDamage = 0;
    jammerCharge = 0;

    // 4.
    for (Car* car : carsList) {
        // Comes before the test for a control, so a car that was switched off shows again even
        // without one.
        if (auto* object = car->gameObject()) object->SetActive(true);
        CarControl* control = car->controlComp;
        if (!control) continue;
        control->ResetParams();
        if (auto* bot = dynamic_cast<BotCar*>(car); bot && bot->input()) bot->input()->ResetReplay();
        if (auto* player = dynamic_cast<PlayerCar*>(car); player && player->input()) player->input()->ResetReplay();
        // Comes after `ResetParams`, so the car is placed with its values already reset. For the
        // player this is also the first placing, because `Build` puts just the bots on their
        // start.
        control->ResetPositionAndRotation(control->startTime);
    }
}

void RaceController::Restart() {
    // Must precede the phase change, so that listeners to `StartAnimation` find the cars back on
    // the start with cleared counters.
    ResetParameters();
    SetRacePhase(RacePhase::StartAnimation);
}

void RaceController::ClearCars() {
    // What rides on a car goes back to traffic and obstacles before the car is gone.
    if (auto* traffic = ServiceLocator::Resolve<TrafficController>()) traffic->Reset();
    if (auto* obstacles = ServiceLocator::Resolve<ObstaclesController>()) obstacles->Reset();
    // Leaves `raceData` in place, so `GetStartTime` still answers after the cars are gone.
    DestroyCars();
}

void RaceController::DestroyCars() {
    // Must run before `playerInputComp` is cleared below. That pointer is null if the set-up
    // failed before the player's input was known, and then the camera was not given a target
    // either.
    if (auto* camera = RaceCamera::Instance(); camera && playerInputComp) camera->target = nullptr;
    // Every car built, also one not yet listed when a set-up failed.
    for (const auto& car : ownedCars_) car->Destroy();
    // The cars stay in `ownedCars_` until `OnDestroy`. A `ClearCars` followed by `OnDestroy`
    // therefore calls `Destroy` on them twice, which `Destroy` has to bear.
    carsList.clear();
    playerInputComp = nullptr;
}

float RaceController::GetStartTime() {
    auto* trajectories = TrajectoryController::Instance();
    auto* triggers = TriggersController::Instance();
    // Without a scene or a race there is no start, and 0 is returned.
    if (!trajectories || !triggers || !raceData || !raceData->PlayerMember) return 0;
    const float time = triggers->triggersData.startRoadTrigger.time + raceData->PlayerMember->TimeOffset;
    // Measured on the central trajectory, unlike the `startTime` of a car, which is measured on
    // its lane.
    return trajectories->CentralToTrajectoryTime(time, *trajectories->CentralTrajectory());
}

// --- life on the scene -------------------------------------------------------------------------

void RaceController::Start() {
    // The counters of the goals live on these events, so without them most goals could not
    // advance.
    AddListeners();
    startTime_ = 0;
    ServiceLocator::Register<IRaceResultSource>(this);
    // `Init` may have set it already; this fills it for a controller that has not been through
    // `Init`.
    if (!ICarRace::Current()) ICarRace::SetCurrent(this);
    IRaceCameraRace::SetCurrent(this);
    // Debug sessions collect the player's actions so a run can be kept as a bot's replay.
    if (GlobalData::IsDebug && !gameObject().GetComponent<RaceReplayRecorder>()) gameObject().AddComponent<RaceReplayRecorder>();
}

void RaceController::OnDestroy() {
    // The cars are destroyed while `ownedCars_` still holds them, and freed by the next line.
    DestroyCars();
    ownedCars_.clear();
    RemoveListeners();
    if (Cached().Get() == this) Cached().Reset();
    // The registration is taken back only if it is still ours, so a controller that registered
    // later stays.
    if (ServiceLocator::Resolve<IRaceResultSource>() == this) ServiceLocator::Deregister<IRaceResultSource>();
    if (ICarRace::Current() == this) ICarRace::SetCurrent(nullptr);
    if (IRaceCameraRace::Current() == this) IRaceCameraRace::SetCurrent(nullptr);
    // A controller that built no race set none of these hooks, so it must not wipe those of
    // another one.
    if (initialised_) {
        PrerenderRaceCarPlaceController::hooks = {};
        auto& hooks = TutorialUtils::Hooks();
        hooks.pauseRace = hooks.unpauseRace = hooks.setPhaseGo = nullptr;
        hooks.playerInput = nullptr;
        hooks.isTutorialRace = nullptr;
    }
}

void RaceController::AddListeners() {
    // Guards against a second registration, which could make one event count twice towards the
    // goal.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(PrizeObtainedEvent::PRIZE_OBTAINED, Events::EventHandler::Bind(this, &RaceController::OnPrizeObtained));
    EventManager::AddEventListener(kSlalomObtained, Events::EventHandler::Bind(this, &RaceController::OnSlalomObtained));
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceController::OnRacePhaseChanged));
    EventManager::AddEventListener(PlayerCarDamageEvent::ID, Events::EventHandler::Bind(this, &RaceController::OnPlayerCarDamage));
    EventManager::AddEventListener(CheckpointObtainedEvent::CHECKPOINT_OBTAINED,
                                   Events::EventHandler::Bind(this, &RaceController::OnCheckpointObtained));
    EventManager::AddEventListener(CarCollider::kBotCarDamage, Events::EventHandler::Bind(this, &RaceController::OnBotCarDamage));
}

void RaceController::RemoveListeners() {
    // Each removal below has to name the same event and method as its line in `AddListeners`; a
    // new listener belongs in both.
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(PrizeObtainedEvent::PRIZE_OBTAINED, Events::EventHandler::Bind(this, &RaceController::OnPrizeObtained));
    EventManager::RemoveEventListener(kSlalomObtained, Events::EventHandler::Bind(this, &RaceController::OnSlalomObtained));
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceController::OnRacePhaseChanged));
    EventManager::RemoveEventListener(PlayerCarDamageEvent::ID, Events::EventHandler::Bind(this, &RaceController::OnPlayerCarDamage));
    EventManager::RemoveEventListener(CheckpointObtainedEvent::CHECKPOINT_OBTAINED,
                                      Events::EventHandler::Bind(this, &RaceController::OnCheckpointObtained));
    EventManager::RemoveEventListener(CarCollider::kBotCarDamage, Events::EventHandler::Bind(this, &RaceController::OnBotCarDamage));
}

// --- phases ------------------------------------------------------------------------------------

void RaceController::SetRacePhase(RacePhase phase) {
    // Setting the current phase again sends no event, so `Cancel` after a finish is not announced
    // a second time.
    if (phase == racePhase) return;
    // Stored before the announcement, so listeners that ask the race for its phase get the new
    // one.
    racePhase = phase;
    if (minimap) minimap->SetActive(phase == RacePhase::Go);
    RacePhaseChangedEvent::Announce(racePhaseChangeEventCache, dispatchingPhase_, phase);
}

// --- what the camera reads ---------------------------------------------------------------------

std::vector<IRaceCameraRace::Bot> RaceController::Bots() const {
    std::vector<IRaceCameraRace::Bot> bots;
    if (!raceData) return bots;
    std::size_t i = 0;
    // `botsList` holds the members that load in the race, in the record's order.
    for (const auto& member : raceData->BotMembers) {
        if (!member || !member->LoadInRace) continue;
        // Stops when the record has more loading members than there are bots built, which would
        // otherwise read past the end of `botsList`.
        if (i >= botsList.size()) break;
        // Relies on `botsList` keeping its order: `CheckRaceResult` sorts `carsList` and leaves
        // this list alone.
        bots.push_back({botsList[i++]->controlComp, member->IsGhost, member->TimeOffset});
    }
    return bots;
}

float RaceController::PlayerTimeOffset() const {
    return raceData && raceData->PlayerMember ? raceData->PlayerMember->TimeOffset : 0;
}

std::shared_ptr<const Trajectories::Trajectory> RaceController::CentralTrajectory() const {
    auto* trajectories = TrajectoryController::Instance();
    return trajectories ? trajectories->CentralTrajectory() : nullptr;
}

float RaceController::FinishTime() const {
    auto* triggers = TriggersController::Instance();
    return triggers ? triggers->triggersData.finishRoadTrigger.time : 1;
}

bool RaceController::CheckRaceResult() const {
    // The judgement sorts the cars list, which the race screen reads in that order too.
    return const_cast<RaceController*>(this)->CheckRaceResult();
}

void RaceController::Pause() {
    // Makes `Update` skip the player's place and the jammer; its other steps do not look at this
    // flag.
    isPaused_ = true;
    ApplicationManager::Pause();
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = true;
}

void RaceController::Unpause() {
    isPaused_ = false;
    ApplicationManager::Unpause();
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = false;
}

// Leaves `isFinished` of the player alone, so a race given up before the finish is judged as lost
// by `CheckRaceResult`.
void RaceController::Cancel() { SetRacePhase(RacePhase::FinishStarted); }

RaceType RaceController::Type() const { return raceData ? raceData->Type : RaceType::Regular; }

RaceStartType RaceController::StartType() const { return raceData ? raceData->StartType : RaceStartType::Standing; }

int RaceController::DriftPointsNeed() const { return raceData ? raceData->Goal.GetParameterAsInt(0) : -1; }

PlayerCar* RaceController::GetPlayerCar() const {
    // Searched by type, because the player has no fixed position: it starts last in the list, and
    // the sort in `CheckRaceResult` can move it.
    for (Car* car : carsList)
        if (auto* player = dynamic_cast<PlayerCar*>(car)) return player;
    return nullptr;
}

CarControl* RaceController::PlayerControl() const {
    PlayerCar* player = GetPlayerCar();
    return player ? player->controlComp : nullptr;
}

std::vector<CarControl*> RaceController::Controls() const {
    std::vector<CarControl*> controls;
    for (Car* car : carsList)
        if (car->controlComp) controls.push_back(car->controlComp);
    return controls;
}

// --- events ------------------------------------------------------------------------------------

void RaceController::OnRacePhaseChanged(Events::Event& e) {
    // Read at once: the object is re-sent on every change. One sent by name alone carries no phase.
    const auto* change = dynamic_cast<RacePhaseChangedEvent*>(&e);
    if (!change || change->Phase != RacePhase::Go) return;
    // `elapsedTime_` has been running through the phases before `Go`, so its value now marks where
    // the race proper begins.
    startTime_ = elapsedTime_;
}

void RaceController::OnSlalomObtained(Events::Event&) {
    ++slalomCounter;
    // `slalomCounter` rises in whatever race; `goalCounter` rises only when slaloms are the goal.
    // The other handlers keep to the same split, so one counter can serve different goals.
    if (raceData && raceData->Goal.Type == RaceGoalType::SlalomScore) ++goalCounter;
}

void RaceController::OnCheckpointObtained(Events::Event&) {
    if (!raceData) return;
    const RaceGoalType type = raceData->Goal.Type;
    if (type == RaceGoalType::CheckpointsDynamic || type == RaceGoalType::CheckpointsStatic) ++goalCounter;
}

void RaceController::OnPlayerCarDamage(Events::Event&) {
    ++playerDamage;
    // Here the counter works against the player: `CheckRaceResult` wants it to stay below the
    // limit.
    if (raceData && raceData->Goal.Type == RaceGoalType::LimitDamage) ++goalCounter;
    if (GlobalData::GameSettings && GlobalData::GameSettings->Vibration) {
        engine::Log::Info("Vibration!");
        if (engine::Engine::Exists()) engine::Engine::Current().device().Vibrate();
    }
}

void RaceController::OnBotCarDamage(Events::Event&) {
    if (raceData && raceData->Goal.Type == RaceGoalType::DestroyRivals) ++goalCounter;
}

void RaceController::OnPrizeObtained(Events::Event& e) {
    // Other goals may use parameter 0 for something else, such as a count, so a time prize must
    // not touch it there.
    if (!raceData || raceData->Goal.Type != RaceGoalType::TimeLimit) return;
    const auto* obtained = dynamic_cast<PrizeObtainedEvent*>(&e);
    if (!obtained || obtained->Prize().id != RaceBonusPrize::TIME) return;
    const RaceBonusPrize& prize = obtained->Prize();
    // The limit itself moves: with 60 in the goal, a prize of 5 makes it 65. `Update`,
    // `IsPlayerFinishedRace` and `CheckRaceResult` read it from there, so they agree on the new
    // limit.
    raceData->Goal.SetParameter(0, RaceGoalParameter(raceData->Goal.GetParameterAsFloat(0) + prize.amount));
    bonusTime_ += prize.amount;
}

void RaceController::DropCheckpoint(CarControl& bot, float trajectoryTime) {
    auto* triggers = TriggersController::Instance();
    // Without a trigger controller there is no parent for the zone, and without a trajectory no
    // place to put it.
    if (!triggers || !bot.trajectory) return;
    auto& engine = engine::Engine::Current();
    engine::GameObject& zone =
        engine.CreateObject("DynamicCheckpoint_" + std::to_string(droppedCheckpoints_.size()), &triggers->gameObject());
    zone.SetTag(Tags::CHECKPOINT);
    zone.SetLayer(Layers::TRIGGERS);
    const Trajectory& lane = *bot.trajectory;
    // The time is one on the bot's own lane, so the zone stands where that bot drives and not on
    // the central line.
    engine::WorldPose::SetPosition(zone, lane.GetPointAtTime(trajectoryTime));
    engine::WorldPose::SetRotation(zone, lane.GetRotationByIndex(lane.GetIndexAtTime(trajectoryTime)));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // Takes the default size of a road trigger, so a change of that default reaches these zones
    // too.
    box.size = RoadTrigger{}.size;
    box.isTrigger = true;
    zone.AddComponent<CheckpointTrigger>().Init();
    // Kept so that `ResetParameters` can remove the zone; it checks the handle first, as the zone
    // may be gone by then.
    droppedCheckpoints_.push_back(zone.GetHandle());
}

// --- the frame ---------------------------------------------------------------------------------

void RaceController::Update() {
    // After `ClearCars` the list is empty, and then the race clock stands still as well.
    if (carsList.empty() || !raceData) return;
    CarControl* player = PlayerControl();
    const RaceGoal& goal = raceData->Goal;
    // 1.
    elapsedTime_ += engine::Time::DeltaTime();
    // The phase as the frame began. Step 3 can end the race, so the later steps read `racePhase`
    // afresh.
    const bool go = racePhase == RacePhase::Go;
    // 2.
    if (go && player) playerFinishedTrackProgress_ = player->trackProgressTime;
    // 3.
    if (go && player && goal.Type == RaceGoalType::TimeLimit && TrackTime() >= goal.GetParameterAsFloat(0)) {
        // `finishElapsedTime` is not written here: the player ran out of time and did not cross
        // the line.
        player->isFinished = true;
        SetRacePhase(RacePhase::FinishStarted);
    }
    // 4.
    if (racePhase == RacePhase::Go && player && goal.Type == RaceGoalType::Parrot) {
        // Counts the zones that lie behind the player. With 3 passed and a counter of 2, one was
        // missed and the race ends at once.
        int passed = 0;
        if (auto* triggers = TriggersController::Instance())
            for (const auto& zone : triggers->triggersData.botNichtRoadTriggers) passed += zone.time < player->trackProgressTime;
        if (goalCounter < passed) {
            player->isFinished = true;
            SetRacePhase(RacePhase::FinishStarted);
        }
    }
    // 5.
    if (!isPaused_ && racePhase == RacePhase::Go && player) {
        // The comparison is strict, so the player does not count itself and a tie goes in its
        // favour: two cars further on give place 3.
        int ahead = 0;
        for (Car* car : carsList)
            if (const CarControl* control = car->controlComp) ahead += control->trackProgressTime > player->trackProgressTime;
        playerPlace_ = 1 + ahead;
        if (raceData->Track && raceData->Track->Jammer) StepJammer();
    }
}

void RaceController::StepJammer() {
    const RaceCamera* camera = RaceCamera::Instance();
    // The jammer's state and charge stand still until the camera follows the car.
    if (!camera || !camera->IsFollowing()) return;
    // The jammer switches between off and on, each for its own time. A window that runs out ends
    // the step here; one that opens falls through, so charging can begin in the same frame.
    if (jammerState) {
        if (elapsedTime_ >= jammerStateChangedTime + jammerOnTime) {
            jammerState = false;
            jammerStateChangedTime = elapsedTime_;
            return;
        }
    } else {
        if (elapsedTime_ < jammerStateChangedTime + jammerOffTime) return;
        jammerState = true;
        jammerStateChangedTime = elapsedTime_;
    }
    CarControl* player = PlayerControl();
    if (player && player->IsRunning()) {
        const float dt = engine::Time::DeltaTime();
        const bool steering = playerInputComp && (playerInputComp->isLeft() || playerInputComp->isRight());
        // The line to hold is taken while the charge is empty and the player is not steering. Once
        // charging has begun it stays fixed, so a slow drift away from it counts as leaving it.
        if (jammerCharge == 0 && !steering) jammerOffset = player->currentTrajectoryOffset;
        if (std::abs(player->currentTrajectoryOffset - jammerOffset) >= kJammerOffsetTolerance) {
            jammerCharge -= jammerLooseSpeed * dt;
        } else {
            // Scaled by the frame time, so filling takes equally long at different frame rates: at
            // a speed of 0.5, a full charge needs 2 seconds of holding the line.
            jammerCharge += jammerChargeSpeed * dt;
        }
        // The clamp also makes the exact comparison with 1 below work, as a sum of small steps
        // would usually jump past it.
        jammerCharge = std::clamp(jammerCharge, 0.0f, 1.0f);
    }
    if (jammerCharge == 1) {
        // State and charge are reset before the event goes out, so its listeners find the jammer
        // off and its off time started.
        jammerState = false;
        jammerStateChangedTime = elapsedTime_;
        jammerCharge = 0;
        EventManager::DispatchEvent(kJammingHitEvent);
    }
}

// --- result ------------------------------------------------------------------------------------

void RaceController::ValidateFinishTime() {
    CarControl* player = PlayerControl();
    if (!player) return;
    // Must be set by the caller before this runs, since the estimates for the other cars are built
    // on it.
    const float t = player->finishElapsedTime;
    const float p = player->trackProgressTime;
    for (CarControl* control : Controls()) {
        // Cars that crossed the line earlier keep their measured time, and so does the player,
        // already marked as finished.
        if (control->isFinished) continue;
        control->isFinished = true;
        // Adds the missing share of the track at the player's average pace. With the player at 60
        // s and progress 1.0, a car at 0.95 gets 60 + 60 * 0.05 = 63 s.
        control->finishElapsedTime = t + t * (p - control->trackProgressTime);
    }
}

bool RaceController::IsPlayerFinishedRace() const {
    const CarControl* player = PlayerControl();
    // A false start is no finish, even if the car reached the line.
    if (!player || !player->isFinished || player->isFalseStart) return false;
    if (raceData && raceData->Goal.Type == RaceGoalType::TimeLimit)
        return player->finishElapsedTime < raceData->Goal.GetParameterAsFloat(0);
    return true;
}

bool RaceController::CheckRaceResult() {
    CarControl* player = PlayerControl();
    // Comes before the judgement of the goals, so a goal already met does not win an unfinished
    // race.
    if (!player || !raceData || !player->isFinished || player->isFalseStart) return false;
    const RaceGoal& goal = raceData->Goal;
    // The drift distances are set as a percentage of the central track: a parameter of 30 on 2000
    // m asks for 600 m.
    const auto centralLength = [] {
        auto* trajectories = TrajectoryController::Instance();
        return trajectories ? trajectories->TrackDistance() : 0.0f;
    };
    switch (goal.Type) {
        // Strictly below: a time equal to the limit loses, in step with `Update`, which ends the
        // race on reaching it.
        case RaceGoalType::TimeLimit: return player->finishElapsedTime < goal.GetParameterAsFloat(0);
        case RaceGoalType::SlalomScore:
        case RaceGoalType::CheckpointsStatic:
        case RaceGoalType::DestroyRivals: return static_cast<float>(goalCounter) >= goal.GetParameterAsFloat(0);
        case RaceGoalType::LimitDamage: return static_cast<float>(goalCounter) < goal.GetParameterAsFloat(0);
        // Parameter 0 is the number of checkpoints laid out in `Build`; parameter 1 is how many
        // the player must collect.
        case RaceGoalType::CheckpointsDynamic: return static_cast<float>(goalCounter) >= goal.GetParameterAsFloat(1);
        case RaceGoalType::Parrot: {
            auto* triggers = TriggersController::Instance();
            const auto zones = triggers ? triggers->triggersData.botNichtRoadTriggers.size() : 0;
            // The counter must match the number of zones exactly; a higher one fails too.
            return goalCounter == static_cast<int>(zones);
        }
        case RaceGoalType::DriftPoints: return player->DriftingCounter >= DriftPointsNeed();
        case RaceGoalType::DriftMetersContinuous:
            return player->drifMetersContinuousMax >= centralLength() * goal.GetParameterAsFloat(0) / 100;
        case RaceGoalType::DriftZigZag: return static_cast<float>(player->zigZagCount) >= goal.GetParameterAsFloat(0);
        case RaceGoalType::DriftMetersTotal:
            return player->drifMetersTotal >= centralLength() * goal.GetParameterAsFloat(0) / 100;
        default: break;
    }
    // Reached by goals without a case above, which are decided by finishing order. The other goals
    // return earlier and leave `carsList` unsorted.
    std::stable_sort(carsList.begin(), carsList.end(), [](Car* a, Car* b) {
        // A car without a control takes part with the time of an unfinished car, so the comparison
        // has no gap.
        const long long ta = a->controlComp ? RoundedFinish(a->controlComp->finishElapsedTime) : RoundedFinish(CarControl::kNotFinished);
        const long long tb = b->controlComp ? RoundedFinish(b->controlComp->finishElapsedTime) : RoundedFinish(CarControl::kNotFinished);
        if (ta != tb) return ta < tb;
        // On equal rounded times the player goes first, so a tie is a win. Two bots with equal
        // times keep their previous order, as the sort is stable.
        return dynamic_cast<PlayerCar*>(a) && !dynamic_cast<PlayerCar*>(b);
    });
    return !carsList.empty() && dynamic_cast<PlayerCar*>(carsList.front()) != nullptr;
}
