/** @file race_command.cpp Loading a race record, running its race frame by frame and printing the result. */
#include "app/race_command.h"

#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_session.h"
#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/track/trajectory.h"
#include "config/configurations.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/player_auto_driver.h"
#include "race/race_controller.h"
#include "race/race_record.h"
#include "race/race_setup_check.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_sequence.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_decor_controller.h"
#include "race/track/track_scenes.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/terminal/rich_text_renderer.h"

namespace RaceCommand {

namespace {

// Runs a race record to its finish without a player and prints the result as one JSON line. Run
// loads the configuration, profile and record, loads the track scene, builds the race on it, then
// steps the engine in equal frames until the finish or the time limit. Setup failures return 1 and
// print no result; a finished race returns 0, and a timeout returns 3 with the result still
// printed. The constant is the physics step, which stays 0.02 whatever frame rate is asked for.
constexpr float kPhysicsStep = 0.02f;

/// One line, without the markup the game's messages carry for its UI.
void Fail(std::ostream& err, const std::string& text) {
    err << "nightlane: " << RichTextRenderer::Render(text, TerminalStyle::Plain) << '\n';
}

/// The prizes the player picks up while the race runs.
class PrizeLog {
public:
    // The handler is bound to this object's address, and the destructor removes it with the same
    // binding, so no event can reach a destroyed log.
    PrizeLog() { EventManager::AddEventListener(PrizeObtainedEvent::PRIZE_OBTAINED, Events::EventHandler::Bind(this, &PrizeLog::On)); }
    ~PrizeLog() {
        EventManager::RemoveEventListener(PrizeObtainedEvent::PRIZE_OBTAINED, Events::EventHandler::Bind(this, &PrizeLog::On));
    }
    // A copy would have another address that was never registered, so copying is ruled out; this
    // rules out moving as well.
    PrizeLog(const PrizeLog&) = delete;
    PrizeLog& operator=(const PrizeLog&) = delete;

    std::vector<RaceBonusPrize> prizes;

private:
    void On(Events::Event& e) {
        if (const auto* obtained = dynamic_cast<PrizeObtainedEvent*>(&e)) prizes.push_back(obtained->Prize());
    }
};

// Sets the name before reading, so that both the messages here and the caller's later ones can use
// it. Exceptions from the reader become one error line and a null record.
std::shared_ptr<RaceData> ReadRecord(const Options& options, std::istream& in, std::string& name, std::ostream& err) {
    name = options.file == "-" ? std::string("<stdin>") : options.file;
    try {
        if (options.file != "-") return RaceRecord::ReadFile(options.file);
        // The input is read to its end before parsing starts, so a pipe has to be closed before
        // the race can begin.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return RaceRecord::Read(text, name);
    } catch (const std::exception& e) {
        Fail(err, e.what());
        return nullptr;
    }
}

// The ordered JSON type prints keys in the order they are added, so moving these lines changes the
// output.
nlohmann::ordered_json Result(RaceController& race, const std::vector<RaceBonusPrize>& prizes, bool won, long frames,
                              std::uint64_t seed, bool ended) {
    nlohmann::ordered_json result;
    result["won"] = won;
    result["finished"] = race.IsPlayerFinishedRace();
    result["place"] = race.PlayerPlace();
    auto cars = nlohmann::ordered_json::array();
    for (Car* car : race.CarsList()) {
        // A car may have no control component; each value taken from it has a fallback, so the row
        // keeps the same keys.
        const CarControl* control = car->controlComp;
        nlohmann::ordered_json row;
        row["name"] = car->SceneObjectName;
        row["player"] = dynamic_cast<PlayerCar*>(car) != nullptr;
        row["lane"] = control && control->trajectory && control->trajectory->trajectoryInfo
                          ? control->trajectory->trajectoryInfo->id
                          : std::string();
        // A car without a control is reported with the same value as one that did not finish.
        row["finishTime"] = control ? control->finishElapsedTime : CarControl::kNotFinished;
        row["trackProgress"] = control ? control->trackProgressTime : 0.0f;
        cars.push_back(std::move(row));
    }
    result["cars"] = std::move(cars);
    const auto& data = race.GetRaceData();
    result["goal"] = {{"type", data ? ConvertUtils::ConvertToString(data->Goal.Type) : std::string()}, {"counter", race.Goal()}};
    result["slalom"] = race.Slalom();
    result["damage"] = race.PlayerDamage();
    result["bonusTime"] = race.BonusTime();
    auto picked = nlohmann::ordered_json::array();
    for (const auto& prize : prizes) picked.push_back({{"id", prize.id}, {"amount", prize.amount}});
    result["prizes"] = std::move(picked);
    result["elapsedTime"] = race.ElapsedTime();
    result["trackTime"] = race.TrackTime();
    result["frames"] = frames;
    result["seed"] = seed;
    // Tells whether the race reached its finish phase before the time limit; "finished" above is
    // about the player alone.
    result["ended"] = ended;
    return result;
}

}  // namespace

int Run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Written as a negated comparison so that NaN is refused too: it would pass a test for "zero
    // or less".
    if (!(options.fps > 0) || !(options.timeout > 0)) {
        err << "nightlane: --fps and --timeout take a positive number\n";
        return 1;
    }
    // Seeded ahead of all loading, so that draws made while the race is set up also follow from
    // the seed.
    engine::Random::Seed(options.seed);
    if (!GlobalData::LoadConfigurations(true, true) || !GlobalData::Configurations) {
        err << "nightlane: the built-in configuration cannot be read\n";
        return 1;
    }
    GlobalSettings::Initialize();
    std::string loadError;
    std::shared_ptr<UserData> profile = GlobalData::LoadProfile(loadError);
    // Any failure to load leads to a new profile; the error text is not printed.
    if (!profile) profile = CommandSession::NewProfile(false);
    GlobalData::UserProfile = profile;

    std::string name;
    const auto record = ReadRecord(options, in, name, err);
    if (!record) return 1;
    // The record is checked before anything below dereferences its track.
    if (const auto fault = RaceSetupCheck::Check(*record, name)) {
        Fail(err, *fault);
        return 1;
    }

    auto& engine = engine::Engine::Current();
    std::vector<std::string> prefabs;
    // The traffic prefabs are registered as templates before the scene is loaded.
    for (const auto& row : GlobalData::Configurations->Traffic) prefabs.push_back(row.prefab);
    TrackScenes::RegisterTemplates(prefabs);
    TrackDecorController::RegisterBuiltInDecors();
    TrackScenes::Register(engine, GlobalData::Configurations->Tracks);
    const auto time = static_cast<std::size_t>(record->Track->TimesOfDay);
    // The scene name is the track's scene, an underscore and the time of day: index 1 takes the
    // second name in the table. An index outside 0 to 2 takes the first; a negative one becomes a
    // huge unsigned number and ends there too.
    const std::string scene = record->Track->Scene + "_" + TrackScenes::kTimesOfDay[time < 3 ? time : 0];
    if (!engine.LoadScene(scene)) {
        err << "nightlane: " << name << ": Track.Scene: no track scene " << scene << '\n';
        return 1;
    }
    engine::Time::SetFixedDeltaTime(kPhysicsStep);
    // The simulated length of a frame, not a real-time wait: 50 frames a second give 0.02.
    const float frame = 1.0f / options.fps;
    // The scene's objects start in their first frame, before the race is built on them.
    engine.RunFixed(1, frame);
    RaceController* race = RaceController::Instance();
    if (!race) {
        err << "nightlane: the track scene " << scene << " has no race controller\n";
        return 1;
    }
    try {
        race->Init(*record);
    } catch (const std::exception& e) {
        Fail(err, name + ": " + e.what());
        return 1;
    }

    // No start sequence: the race goes at once, the automatic driver in every car without a replay.
    for (std::size_t i = 0; i < race->BotCars().size(); ++i)
        if (!race->BotReplaysLoaded()[i]) race->BotCars()[i]->botControl()->input = nullptr;
    if (PlayerCar* player = race->GetPlayerCar()) {
        // An empty action list clears any recorded input, leaving the automatic driver added below
        // to steer.
        if (player->input()) player->input()->LoadReplayActions({});
        player->gameObject()->AddComponent<PlayerAutoDriver>().control = player->playerControl();
    }
    // Created before the race goes, so that pickups from the first frame on are logged.
    PrizeLog prizes;
    // StartAnimation is still passed through, so the phases keep their order although no time is
    // spent in it.
    race->SetRacePhase(RacePhase::StartAnimation);
    race->SetRacePhase(RacePhase::Go);
    // No cutscenes here: the camera follows from the start and plays its finish shots by itself.
    RaceCamera* camera = RaceCamera::InstanceIfAny();
    if (camera) RaceCameraSequence::OnPhase(*camera, RacePhase::Go);

    long frames = 0;
    // A double, since a long run adds up many small steps and a float sum would drift sooner.
    double simulated = 0;
    bool ended = false;
    // The limit counts simulated time and is tested before each frame. A timeout of 1 at 4 frames
    // a second runs four frames of 0.25 and stops.
    while (simulated < options.timeout) {
        engine.RunFixed(1, frame);
        ++frames;
        simulated += frame;
        // Called after the count goes up and before the finish test, so the first call gets 1 and
        // the finishing frame is reported as well.
        if (options.onFrame) options.onFrame(*race, frames);
        if (race->GetRacePhase() == RacePhase::FinishStarted) {
            if (camera) RaceCameraSequence::OnPhase(*camera, RacePhase::FinishStarted);
            ended = true;
            break;
        }
    }
    bool won = false;
    // After a timeout the race is not judged: won stays false and the phase is left where it was.
    if (ended) {
        won = race->CheckRaceResult();
        // The closing phases run before the result is gathered, so the printed values are those
        // after them.
        race->SetRacePhase(won ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
        race->SetRacePhase(RacePhase::AfterFinish);
    }
    out << Result(*race, prizes.prizes, won, frames, options.seed, ended).dump() << '\n';
    out.flush();
    return ended ? 0 : 3;
}

}  // namespace RaceCommand
