/** @file race_result_rows.cpp Ordering the cars and filling the standings rows. */
#include "race/screens/results/race_result_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "car/drive/car_control.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "car/look/effects/blur_vig.h"
#include "car/track/trajectory.h"
#include "car/track/trajectory_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "core/utils/string_utils.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/shader.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "race/car_data_extensions_race.h"
#include "race/convert_utils_race.h"
#include "race/race_controller.h"
#include "race/race_member.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RaceResultRows {
namespace {

// Turns the cars of a finished race into standings and plays them on screen. OrderCars must run
// first, because GoalLine and BuildRows both read a place from a car's index in the list.
// BuildRows matches each car to its race member and fills a row through FillCog and, after a loss,
// LoseTime. Reveal then hands the rows to the context one at a time, while FadeDialog and
// StartBlur animate the dialog and the camera independently of the rows. State comes from the
// arguments, the GlobalData profile and configuration, and the running RaceController.
bool IsPlayerCar(const Car* car) {
    return car && dynamic_cast<const PlayerCarControl*>(car->controlComp) != nullptr;
}

// A missing car or control counts as not finished, so the sorting and the time texts can pass any
// pointer.
float FinishTime(const Car* car) {
    return car && car->controlComp ? car->controlComp->finishElapsedTime : CarControl::kNotFinished;
}

/// Half-way values go to the even millisecond.
double Milliseconds(float seconds) {
    // Comparing whole milliseconds instead of testing for a small difference keeps the sort order
    // consistent: ties stay transitive, as std::stable_sort requires. It also drops float noise,
    // so 61.2f, stored as about 61.200001, becomes 61200.
    return std::nearbyint(static_cast<double>(seconds) * 1000.0);
}

// A parameter absent from the map falls back to the goal's own integer lookup. A present one is
// printed by its stored type; anything neither int nor float is read as a string, and std::get
// throws if it is not one.
std::string ParameterText(const RaceGoal& goal, int index) {
    const auto it = goal.Parameters.find(index);
    if (it == goal.Parameters.end()) return std::to_string(goal.GetParameterAsInt(index));
    const auto& value = it->second.value;
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return engine::ui::ValueToText(*f);
    return std::get<std::string>(value);
}

// Goes through an integer because std::to_string on a float would print six decimals. Under the
// default rounding mode halves go to the even number, so 62.5 gives 62.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

// The result is the first player car's control and is never null when such a car exists, because
// IsPlayerCar has already checked the pointer through its cast.
CarControl* PlayerControl(const std::vector<Car*>& cars) {
    for (Car* car : cars)
        if (IsPlayerCar(car)) return car->controlComp;
    return nullptr;
}

// Without a controller or a central trajectory the distance is 0, and a drift goal derived from it
// then reads 0 as well.
float CentralDistance() {
    auto* trajectories = Trajectories::TrajectoryController::Instance();
    auto central = trajectories ? trajectories->CentralTrajectory() : nullptr;
    return central ? central->Distance : 0;
}

// Strips leading blanks only, so that TimeText can put exactly one blank between number and unit
// even when the localised text begins with its own.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

std::string Points(int points) {
    return std::to_string(points) + " " + LocalizationManager::Get("pts");
}

// The whole list is searched by record pointer before ids are tried. Merging the two loops would
// let an earlier member with an equal id win over the member that owns the exact record.
std::shared_ptr<RaceMember> MemberOf(const RaceData& race, const Car* car) {
    for (const auto& member : race.Members())
        if (member && car && member->CarData() == car->carData) return member;
    // A car that drives a copy of its record is known by the copied id.
    for (const auto& member : race.Members())
        if (member && car && car->carData && member->CarData() && member->CarData()->Id == car->carData->Id) return member;
    return nullptr;
}

// The player's tournament value is computed from the stock configuration, the stars and the cards
// used on that model; other members with parameters go through GetCog, and the rest keep 0. The
// text is written before the early returns, so a row has a number even when configuration or car
// is missing and its icons and colours stay unset.
void FillCog(RaceResultItem& row, const RaceData& race, RaceMember& member) {
    const auto& car = member.CarData();
    int cog = 0;
    if (member.MemberType == RaceMemberType::Player && race.Origin == RaceOrigin::Tournament && car) {
        const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
        std::vector<std::optional<std::string>> cards;
        if (auto* profile = GlobalData::Profile(); profile && car->Model) {
            auto data = UserProfileExtensions::GetCurrentTournamentData(*profile, "", 0);
            if (data)
                if (auto it = data->UsedUCards.find(*car->Model); it != data->UsedUCards.end()) cards = it->second;
        }
        // Without a stock configuration the value stays 0; this branch does not fall back to
        // GetCog. Missing tournament data only leaves the card list empty.
        if (stock) cog = CarDataExtensions::CalculateCogPlayer(*stock, car->Stars, cards);
    } else if (member.Parameters) {
        cog = CarDataExtensions::GetCog(member);
    }
    row.Cog = std::to_string(cog);
    const auto& config = GlobalData::Configurations;
    if (!config || !car) return;
    const CarTechLevelsConfig* tech = ConfigurationsExtensions::GetTechLevelConfig(*car, cog);
    if (tech) {
        const CarTechLevelsConfig* next = nullptr;
        // Stops at the first level with a higher threshold, so the configured list has to be in
        // ascending order for this to be the next level.
        for (const auto& level : config->CarTechLevels)
            if (level.cogMin > tech->cogMin) {
                next = &level;
                break;
            }
        if (!next && !config->CarTechLevels.empty()) next = &config->CarTechLevels.back();
        // At the last level the range is empty: the bar shows full.
        const float range = next ? static_cast<float>(next->cogMin - tech->cogMin) : 0.0f;
        // Share of the way from this level's threshold to the next: with thresholds 200 and 300, a
        // value of 250 gives 0.5. The range is a float, which keeps the division from truncating.
        row.CogProgress = range > 0 ? (cog - tech->cogMin) / range : 1.0f;
        row.CogIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {tech->cogImg});
        row.StageColor2 = Utils::ColorUtils::HexToColorRGB(tech->color2);
    }
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
    if (!stock) return;
    if (auto it = config->Resources_dic.find(stock->blueprintId); it != config->Resources_dic.end()) {
        row.CogColorImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->imageBackground});
        const engine::Color32 c = RarityUtils::GetRarityColor(it->second->rarity);
        // Converts channels from 0..255 to 0..1, so 51 becomes 0.2.
        row.StageColor1 = engine::ui::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    if (const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(*stock))
        row.CarClass = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {carClass->icon});
}

// Text for the time column after a loss. A drift race shows the quantity its goal measures instead
// of a time, and stays empty if there is no control or the goal is not a drift goal. Other races
// show a time only for cars that finished.
std::string LoseTime(const RaceData& race, const Car& car, const RaceMember& member) {
    const CarControl* control = car.controlComp;
    if (race.Type == RaceType::Drift) {
        if (!control) return {};
        switch (race.Goal.Type) {
            case RaceGoalType::DriftPoints: return Points(control->DriftingCounter);
            case RaceGoalType::DriftMetersContinuous:
                return engine::ui::ValueToText(control->drifMetersContinuousMax) + " " + LocalizationManager::Get("m");
            case RaceGoalType::DriftZigZag: return std::to_string(control->zigZagCount) + " " + LocalizationManager::Get("z");
            case RaceGoalType::DriftMetersTotal:
                return engine::ui::ValueToText(control->drifMetersTotal) + " " + LocalizationManager::Get("m");
            default: return {};
        }
    }
    // A rival still on the track when the race was left has no time (its clock reads the
    // "not finished" mark).
    if (member.MemberType != RaceMemberType::Player)
        return control && control->isFinished ? TimeText(FinishTime(&car)) : "---";
    // In time trials the player's lost run shows dashes even if the car crossed the line.
    if (race.Origin == RaceOrigin::TimeTrials) return "---";
    return control && control->isFinished ? TimeText(FinishTime(&car)) : "---";
}

}  // namespace

Car* PlayerCar(const std::vector<Car*>& cars) {
    for (Car* car : cars)
        if (IsPlayerCar(car)) return car;
    return nullptr;
}

// Time trials use the drag layout whatever the race type: a Regular race from TimeTrials gives
// IsDrag true and IsRegular false. The two flags are never both true, but a type that fits neither
// leaves both false.
void SetLayoutFlags(RaceResultContext& context, const RaceData& race) {
    const bool drag = race.Type == RaceType::Drag || race.Type == RaceType::Drift || race.Origin == RaceOrigin::TimeTrials;
    context.IsDrag = drag;
    context.IsRegular = !drag && race.Type == RaceType::Regular;
}

void OrderCars(std::vector<Car*>& cars, const RaceData& race) {
    if (race.Type == RaceType::Regular || race.Type == RaceType::Drag) {
        // 61.2004 s and 61.1996 s both round to 61200 ms and count as equal, so the player goes
        // first. Equal rivals keep their incoming order because the sort is stable.
        std::stable_sort(cars.begin(), cars.end(), [](const Car* a, const Car* b) {
            const double ta = Milliseconds(FinishTime(a)), tb = Milliseconds(FinishTime(b));
            if (ta != tb) return ta < tb;
            return IsPlayerCar(a) && !IsPlayerCar(b);
        });
    } else if (race.Type == RaceType::Drift) {
        // More points come first, and a missing car or control counts as 0 points. The player gets
        // no preference here; equal scores keep their incoming order.
        std::stable_sort(cars.begin(), cars.end(), [](const Car* a, const Car* b) {
            const int pa = a && a->controlComp ? a->controlComp->DriftingCounter : 0;
            const int pb = b && b->controlComp ? b->controlComp->DriftingCounter : 0;
            return pa > pb;
        });
    }
}

// The list must already be in finishing order, since the default case takes the player's place
// from it. Progress figures are added mainly for a loss, and TimeLimit and Parrot keep the bare
// goal text either way.
std::string GoalLine(const RaceData& race, const std::vector<Car*>& ordered, bool win) {
    std::string line = ConvertUtils::ToLocalizationGoalType(race.Goal);
    const RaceGoal& goal = race.Goal;
    const CarControl* player = PlayerControl(ordered);
    auto ratio = [](const std::string& a, const std::string& b) { return " " + a + "/" + b; };
    switch (goal.Type) {
        case RaceGoalType::TimeLimit:
        case RaceGoalType::Parrot: break;
        case RaceGoalType::SlalomScore:
        case RaceGoalType::CheckpointsStatic:
        case RaceGoalType::DestroyRivals:
        case RaceGoalType::CheckpointsDynamic: {
            // CheckpointsDynamic keeps its required count in parameter 1; the other goals of this
            // group keep it in parameter 0.
            const std::string need = ParameterText(goal, goal.Type == RaceGoalType::CheckpointsDynamic ? 1 : 0);
            // A win writes the required count on both sides, 5/5 for a need of 5, without reading
            // the race's counter.
            if (win) {
                line += need + "/" + need;
            } else {
                // What the player reached: the race's goal counter.
                const RaceController* race = RaceController::Instance();
                line += ratio(std::to_string(race ? race->Goal() : 0), need);
            }
            break;
        }
        case RaceGoalType::LimitDamage: line += StringUtils::Prefixed(win ? "" : " ", ParameterText(goal, 0)); break;
        case RaceGoalType::DriftPoints:
            if (!win) {
                // The required points come from the running controller, not from the goal's
                // parameters, and read 0 without one. Here too the local name hides the RaceData
                // parameter.
                const RaceController* race = RaceController::Instance();
                line += ratio(std::to_string(player ? player->DriftingCounter : 0), std::to_string(race ? race->DriftPointsNeed() : 0));
            }
            break;
        case RaceGoalType::DriftMetersContinuous:
        case RaceGoalType::DriftMetersTotal:
            if (!win) {
                const float reached = !player ? 0
                                      : goal.Type == RaceGoalType::DriftMetersTotal ? player->drifMetersTotal
                                                                                    : player->drifMetersContinuousMax;
                // Parameter 0 is a percentage of the central trajectory's length: a length of 1250
                // and a parameter of 30 need 375, so a player who reached 150.4 sees 150/375.
                line += ratio(Whole(reached), Whole(CentralDistance() * goal.GetParameterAsInt(0) / 100.0f));
            }
            break;
        case RaceGoalType::DriftZigZag:
            if (!win) line += ratio(std::to_string(player ? player->zigZagCount : 0), Whole(static_cast<float>(goal.GetParameterAsInt(0))));
            break;
        default:
            if (!win) {
                // Places count from 1, and 0 remains if the list holds no player car. That case
                // also skips the unfinished text, since there is no control to ask.
                int position = 0;
                for (std::size_t i = 0; i < ordered.size(); ++i)
                    if (IsPlayerCar(ordered[i])) position = static_cast<int>(i) + 1;
                // A place of so many, not a goal's count reached; a player who never finished has none.
                if (player && !player->isFinished)
                    line += " " + LocalizationManager::Get("race_goal_not_finished");
                else
                    line += " " + LocalizationManager::Get("race_goal_place_of", {std::to_string(position), std::to_string(ordered.size())});
            }
            break;
    }
    return line;
}

// Halves round away from zero here, so 0.0625 s reads 0.063. The milliseconds are padded to three
// digits: 61005 ms splits into 61 and 5 and must read 61.005, not 61.5.
std::string TimeText(float seconds) {
    const long long ms = static_cast<long long>(std::llround(static_cast<double>(seconds) * 1000.0));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld.%03lld", ms / 1000, ms % 1000);
    return std::string(buffer) + " " + Trimmed(LocalizationManager::Get("sec"));
}

// Builds rows without touching the dialog or its context. A null car finds no member and is
// skipped, which is why the code after that check can use the car freely.
Rows BuildRows(const RaceData& race, const std::vector<Car*>& ordered, bool win, bool falseStart) {
    Rows rows;
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    int position = 0;
    for (Car* car : ordered) {
        // Counted before the member check, so a skipped car still uses up its place: if the second
        // of three cars has no member, the rows read 1 and 3. This keeps places in step with
        // GoalLine.
        ++position;
        auto member = MemberOf(race, car);
        if (!member) continue;
        auto row = std::make_shared<RaceResultItem>();
        row->memeber = member;
        const bool player = member->MemberType == RaceMemberType::Player;
        std::string flag;
        if (!player) {
            flag = member->Info && member->Info->Flag ? *member->Info->Flag : "";
            const int experience = member->Info ? member->Info->Experience : 0;
            if (config)
                if (const auto* level = ConfigurationsExtensions::GetLevelCurrent(config->Levels, experience)) row->Level = level->index;
            row->Name = member->Info && member->Info->Nickname ? *member->Info->Nickname : "";
        } else if (user && user->UserProfileData) {
            flag = user->UserProfileData->Flag.value_or("");
            if (config)
                if (const auto* level = ConfigurationsExtensions::GetLevelCurrent(*user)) row->Level = level->index;
            row->Name = user->UserProfileData->Nickname;
        }
        row->IsShowFlag = !flag.empty();
        row->Flag = ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {flag});
        if (player) row->SetIsPlayer(true);
        if (win)
            row->Time = race.Type == RaceType::Drift ? Points(car->controlComp ? car->controlComp->DriftingCounter : 0)
                                                     : TimeText(FinishTime(car));
        else
            row->Time = LoseTime(race, *car, *member);
        FillCog(*row, race, *member);
        // The number is hidden only for a loss by false start; a win shows it whatever the flag
        // says.
        row->IsShowNumber = win || !falseStart;
        row->IsShowCOG = race.Type != RaceType::Drift;
        row->Place = std::to_string(position);
        // Only the player's own row after a loss outside a tour can show a rating prize. The
        // amount is read from the reserved prizes and left there; if the key for this origin is
        // absent, the prize stays hidden.
        if (!win && player && user && user->UserProfileData && race.Origin != RaceOrigin::Tour) {
            const auto& reserved = user->UserProfileData->ReservedPrizes;
            const char* id = race.Origin == RaceOrigin::PVP ? "pvp_points" : "league_rating_points";
            if (auto it = reserved.find(id); it != reserved.end()) {
                row->IsShowRatingPrize = true;
                row->IsShowCupImage = race.Origin != RaceOrigin::PVP;
                row->RatingPrize = std::to_string(it->second);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The parameters are taken by value because the coroutine resumes over many frames, and references
// to the caller's variables could dangle by then.
engine::Routine Reveal(std::shared_ptr<RaceResultContext> context, Rows rows, bool lose) {
    // Used as the base for rivals when no row belongs to the player.
    int playerCog = 100;
    for (const auto& row : rows)
        if (row->IsPlayer()) {
            try {
                // std::stoi throws on text that is not a number or does not fit an int; the base
                // is then 0, and so are the rivals' values drawn from it.
                playerCog = std::stoi(row->Cog.Get());
            } catch (...) {
                playerCog = 0;
            }
            break;
        }
    for (const auto& row : rows) {
        if (lose && context->IsFalseStart) {
            row->Place = "";
            row->Time = "";
        }
        const auto& info = row->memeber ? row->memeber->Info : nullptr;
        const bool linked = info && info->sn_accounts && info->sn_accounts->GPGsId && !info->sn_accounts->GPGsId->empty();
        // Rounding up keeps the shown whole number above any positive base, even a small one: a
        // base of 10 draws from 10.1 to 10.5 and shows 11, while 200 gives about 202 to 210. Only
        // the text changes; the progress and icons set by FillCog stay.
        if (!row->IsPlayer() && !linked)
            row->Cog = std::to_string(static_cast<int>(std::ceil(engine::Random::Range(playerCog * 1.01f, playerCog * 1.05f))));
        // The row joins only after its texts are final, so it is not seen with values about to
        // change. The pause follows the last row too: four rows take about one second.
        context->AddItem(row);
        co_yield engine::WaitForSeconds(0.25f);
    }
}

engine::ui::TweenPtr FadeDialog(engine::Component& dialog, bool appear, float seconds, std::function<void()> done) {
    engine::GameObject& object = dialog.gameObject();
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = &object.AddComponent<engine::ui::CanvasGroup>();
    // The starting alpha is set outright, so a fade that replaces a half-finished one begins from
    // its full end value, not from where the other stopped.
    group->alpha = appear ? 0.0f : 1.0f;
    engine::ui::TweenPtr animation = engine::ui::Tweens::Fade(*group, appear ? 1.0f : 0.0f, seconds);
    animation->SetTarget(object.GetHandle());
    // The callback can fire after the dialog is destroyed. The handle is tested first because done
    // may hold a raw pointer to the dialog, as the one from Play does.
    animation->OnComplete([alive = dialog.GetHandle<engine::Component>(), done = std::move(done)] {
        if (alive) done();
    });
    return animation;
}

// Yields at least one frame even with no delay. The camera is looked up only after the wait, so it
// is the one current at that moment, and without one the routine ends quietly.
engine::Routine StartBlur(float delay, int vignetteShader, int separableBlurShader, int chromAberrationShader) {
    if (delay > 0)
        co_yield engine::WaitForSeconds(delay);
    else
        co_yield nullptr;
    engine::Camera* camera = engine::VignetteAndBlur::MainCamera();
    if (!camera) co_return;
    auto* effect = camera->gameObject().GetComponent<BlurVig>();
    // An effect already on the camera is reused, so showing a second dialog does not stack another
    // one.
    if (!effect) effect = &camera->gameObject().AddComponent<BlurVig>();
    effect->vignetteShader = vignetteShader;
    effect->separableBlurShader = separableBlurShader;
    effect->chromAberrationShader = chromAberrationShader;
    effect->CheckResources();
    effect->blurSpread = 1;
    // The effect can be destroyed between frames, so the loop holds a handle and stops once it is
    // gone.
    auto handle = effect->GetHandle<BlurVig>();
    float t = 0;
    while (handle) {
        // At 0.25 s the factor is 0.5, giving intensity 0.1 and blur 0.5. The clamp makes the last
        // step land exactly on 1, and the exit test comes after the writes so that the final
        // values are applied.
        const float k = std::clamp(t / 0.5f, 0.0f, 1.0f);
        handle->intensity = 0.2f * k;
        handle->blur = k;
        if (k >= 1) co_return;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
}

}  // namespace RaceResultRows
