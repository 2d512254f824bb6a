/** @file car_info_panel_controller.cpp Rating, rank, prize and promotion updates of the car information panel. */
#include "garage/panels/car_info_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "core/utils/time_utils.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/card_fields.h"
#include "garage/panels/ranks_info_dialog_controller.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/car_data_extensions.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

// Turns one car's profile and configuration data into view model values for the badge, stars, rank
// and rewards marker, and drives the promotion marker and timer directly. Events registered while
// the panel is enabled lead back to the same few update methods. The badge colour depends on
// IsMarkerRank, which ShowRank sets, so rank updates end by refreshing the badge. A rank change
// can run as a routine; its end points go into the static prevFlags, which later plain updates of
// every panel prefer to the car's own count as long as a map hub screen exists.
int CarInfoPanelController::prevFlags = -1;

namespace {

using Handler = void (CarInfoPanelController::*)(Events::Event&);

engine::ui::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

const std::vector<CarRacingRewardsConfig>* Ranks() {
    const auto& config = GlobalData::Configurations;
    return config ? &config->CarRacingRewards : nullptr;
}

/// The last row whose threshold is at most the points; the first row when none is.
const CarRacingRewardsConfig* CurrentRank(int points) {
    const auto* ranks = Ranks();
    if (!ranks || ranks->empty()) return nullptr;
    const CarRacingRewardsConfig* current = &ranks->front();
    // There is no break, so the rows must be in ascending order for the last match to be the
    // highest rank reached: thresholds 0, 10 and 30 with 12 points give the second row.
    for (const auto& row : *ranks)
        if (row.racingPointsMin <= points) current = &row;
    return current;
}

// Share of the way from the previous row's threshold to that of `next`. Row indices start at 1, so
// the row before `next` sits at index - 2. With thresholds 0, 10 and 30, 15 points and the third
// row as `next`, position is 1, lower is 10 and the result is 5 / 20 = 0.25. For the first row the
// lower bound is 0; points past the last row clamp to 1.
float RankProgress(int points, const CarRacingRewardsConfig& next) {
    const auto* ranks = Ranks();
    const int position = next.index - 2;
    const int lower = position >= 0 && ranks && position < static_cast<int>(ranks->size())
                          ? (*ranks)[static_cast<std::size_t>(position)].racingPointsMin
                          : 0;
    // Equal thresholds would divide by zero below.
    if (next.racingPointsMin == lower) return 0;
    return std::clamp(static_cast<float>(points - lower) / static_cast<float>(next.racingPointsMin - lower), 0.0f, 1.0f);
}

/// A map hub screen anywhere in the scenes, shown or under another screen.
bool MapHubPresent() {
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (auto* screen = object->GetComponent<ScreenController>(); screen && screen->Type == ScreenType::Map) return true;
    return false;
}

const std::vector<std::pair<const char*, Handler>>& Listeners() {
    // One table serves both adding and removing, so a new event entered here is registered and
    // released in step.
    static const std::vector<std::pair<const char*, Handler>> list{
        {ProfileResourcesChangedEvent::ID, &CarInfoPanelController::OnResources},
        {"ACTIVE_CAR_MODEL_CHANGED", &CarInfoPanelController::OnActiveModel},
        {"CAR_TECH_UPDATED", &CarInfoPanelController::OnTech},
        {"CAR_RANK_UPDATED", &CarInfoPanelController::OnRank},
        {"PROMO_CAR_CHANGED", &CarInfoPanelController::OnPromo},
    };
    return list;
}

std::shared_ptr<DataModel::CarData> ActiveCar() {
    return GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
}

}  // namespace

void CarInfoPanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarInfoPanelContext>();
    // Without a view model of the right type on this object the panel fills a private one, so the
    // update methods still have something to write to.
    if (!context) context = std::make_shared<CarInfoPanelContext>();
    carData = ActiveCar();
    if (carData) {
        UpdateCogContext();
        UpdateRankContext(false);
    }
}

void CarInfoPanelController::OnEnable() {
    for (const auto& [name, handler] : Listeners()) EventManager::AddEventListener(name, Events::EventHandler::Bind(this, handler));
    const auto* p = GlobalData::Profile();
    // Events are not heard while the panel is disabled, so a change of active car is caught here
    // by comparing models. This happens whatever `autoUpdate` says: a car handed in earlier gives
    // way to the active one if the models differ.
    if (carData && p && carData->Model != p->ActiveCarModel) {
        carData = ActiveCar();
        if (carData) UpdateRankContext(false);
    }
    SetPromoCar();
    if (autoUpdate) {
        UpdateContext(false);
    } else if (carData) {
        UpdateCogContext();
    }
}

void CarInfoPanelController::OnDisable() {
    for (const auto& [name, handler] : Listeners())
        EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, handler));
}

void CarInfoPanelController::OnDestroy() {
    // Disabling the panel leaves the repeat registered and `promoRepeating_` set, so enabling it
    // again does not add a second one; the repeat is cancelled here at the latest.
    Extensions::CancelInvoke(*this, &CarInfoPanelController::UpdatePromoTimer);
}

void CarInfoPanelController::UpdateContext(bool withAni) {
    if (!autoUpdate) return;
    carData = ActiveCar();
    if (!carData) return;
    SetPromoCar();
    UpdateCogContext();
    UpdateRankContext(withAni);
}

void CarInfoPanelController::UpdateContext(std::shared_ptr<DataModel::CarData> car, bool withAni) {
    carData = std::move(car);
    // A null car is stored but nothing is redrawn, so the view model keeps the previous car's
    // values.
    if (!carData) return;
    SetPromoCar();
    UpdateCogContext();
    UpdateRankContext(withAni);
}

// Redraws rating, tier badge, class and stars. It reads IsMarkerRank, so after a rank change it
// has to run once ShowRank has set the new value.
void CarInfoPanelController::UpdateCogContext() {
    if (!carData || !context) return;
    const auto& config = GlobalData::Configurations;
    const int rating = CarDataExtensions::GetCog(carData.get(), false, true);
    const CarClassConfig* cls = ConfigurationsExtensions::GetClassConfiguration(*carData);
    const CarTechLevelsConfig* level = ConfigurationsExtensions::GetTechLevelConfig(*carData, rating);
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*carData);
    const ResourceConfig* blueprint = stock ? CardFields::Resource(stock->blueprintId) : nullptr;
    const std::string rarity = blueprint ? blueprint->rarity : std::string();
    engine::ui::Color colour = FromColor32(RarityUtils::GetRarityColor(rarity));
    // While rewards wait to be claimed, any rarity whose name contains "legend" takes a separate
    // colour, which also tints the lit stars below.
    if (context->IsMarkerRank.Get() && rarity.find("legend") != std::string::npos)
        colour = FromColor32(RarityUtils::GetRarityColor("legend_extra"));
    if (level) {
        context->CogIcon = Sprite(level->cogImg);
        context->Color1 = Utils::ColorUtils::HexToColorRGB(level->color1);
        context->Color2 = Utils::ColorUtils::HexToColorRGB(level->color2);
    }
    if (cls) context->ClassIcon = Sprite(cls->icon);
    context->BadgeText = (level ? LocalizationManager::Get("tech_level", {std::to_string(level->index)}) : std::string()) +
                         (level && cls ? ", " : "") + (cls ? LocalizationManager::Get(cls->name) : std::string());
    context->ClassColor = colour;
    if (blueprint) context->CogColorImage = Sprite(blueprint->imageBackground);
    context->Cog = std::to_string(rating);
    context->CogText = std::to_string(rating);
    // At the top tier the span is empty: the badge reads full.
    float progress = 1;
    if (level && config) {
        const CarTechLevelsConfig* next = config->CarTechLevels.empty() ? nullptr : &config->CarTechLevels.back();
        // Picks the first row above the current tier, which is the nearest one only if the rows
        // ascend by cogMin. A tier starting at 100 with the next at 200 and a rating of 150 gives
        // 0.5. At the top tier no row matches, `next` stays the last row, the thresholds are equal
        // and progress keeps its 1.
        for (const auto& row : config->CarTechLevels)
            if (row.cogMin > level->cogMin) {
                next = &row;
                break;
            }
        if (next && next->cogMin != level->cogMin)
            progress = static_cast<float>(rating - level->cogMin) / static_cast<float>(next->cogMin - level->cogMin);
    }
    context->Progress = progress;
    engine::ui::ObservableProperty<engine::ui::Color>* stars[] = {&context->StarColor1, &context->StarColor2,
                                                                  &context->StarColor3, &context->StarColor4,
                                                                  &context->StarColor5};
    std::string starsText;
    for (int k = 1; k <= 5; ++k) {
        stars[k - 1]->Set(carData->Stars >= k ? colour : engine::ui::Color{0, 0, 0, 1});
        // Builds the text alongside the colours: 3 stars give "***--".
        starsText += carData->Stars >= k ? "*" : "-";
    }
    context->StarsText = starsText;
}

int CarInfoPanelController::ClaimedCount() const {
    const auto* profile = GlobalData::Profile();
    if (!carData || !profile) return 0;
    for (const auto& r : profile->SeriesCarRewards)
        if (r.CarModel == carData->Model) return static_cast<int>(r.ClaimedRewards.size());
    return 0;
}

// Needed beside ClaimedCount, which returns 0 both for a car with no record and for a record with
// nothing claimed.
bool CarInfoPanelController::HasRewardsRecord() const {
    const auto* profile = GlobalData::Profile();
    if (!carData || !profile) return false;
    for (const auto& r : profile->SeriesCarRewards)
        if (r.CarModel == carData->Model) return true;
    return false;
}

const CarRacingRewardsConfig* CarInfoPanelController::GetNextRankConfig(int points) {
    const auto* ranks = Ranks();
    if (!ranks || ranks->empty()) return nullptr;
    for (const auto& row : *ranks)
        if (row.racingPointsMin > points) return &row;
    return &ranks->back();
}

// Writes the rank values for a point count, which during an animation is an intermediate one. It
// uses `context` unchecked, so the caller must have made sure of it.
void CarInfoPanelController::ShowRank(int points) {
    const CarRacingRewardsConfig* next = GetNextRankConfig(points);
    const CarRacingRewardsConfig* current = CurrentRank(points);
    if (!next || !current) return;
    context->RankCurrentPoints = points;
    context->RankText = std::to_string(current->index);
    context->RankCurrentProgress = RankProgress(points, *next);
    // Rank 1 brings no reward, so rank N has unlocked N - 1 of them. At rank 4 with 1 claimed, 1 +
    // 1 < 4 turns the marker on and the label reads 4 - 1 - 1 = 2; with 3 claimed, 4 < 4 fails and
    // it is off.
    const int claimed = ClaimedCount();
    // A car without a rewards record shows no marker.
    context->IsMarkerRank = HasRewardsRecord() && current->index >= 2 && claimed + 1 < current->index;
    if (context->IsMarkerRank.Get())
        if (auto* label = CurRunkPoints.Get())
            if (auto* text = label->GetComponentInChildren<engine::ui::Text>())
                text->text = std::to_string(current->index - 1 - claimed);
}

void CarInfoPanelController::UpdateRankContext(bool withAni) {
    if (!carData || !context) return;
    // The remembered points only count while a map hub screen exists; otherwise the car's own
    // count is shown.
    if (!MapHubPresent()) prevFlags = -1;
    int points = carData->FinishCount;
    // A running animation is stopped first, or two routines would write the same values in turn.
    if (RankAni) {
        StopRoutine(*RankAni);
        RankAni.reset();
    }
    if (withAni) {
        // Starts from the points now on display, so an animation that was cut short continues from
        // where it stood.
        RankAni = StartRoutine(RankAnimation(context->RankCurrentPoints.Get(), points));
        return;
    }
    // Points kept from the last animation win over the car's count; -1 means there are none, while
    // 0 is a real value.
    if (prevFlags >= 0) points = prevFlags;
    ShowRank(points);
    // ShowRank may have switched the marker, which the badge colour follows.
    UpdateCogContext();
}

void CarInfoPanelController::UpdateRankPrize(int rank) {
    const auto* ranks = Ranks();
    context->IsShowRankPrize = ranks && rank < static_cast<int>(ranks->size());
    const CarConfig* stock = carData ? ConfigurationsExtensions::GetStockConfiguration(*carData) : nullptr;
    if (!stock || stock->tourPrizes.empty()) return;
    // Entry 0 is the prize that follows rank 1, so rank 3 reads entry 2. A rank below 1 is held at
    // entry 0, and a rank past the end of the list repeats the last prize.
    const std::size_t at = static_cast<std::size_t>(std::max(0, rank - 1));
    const std::string& prize = at < stock->tourPrizes.size() ? stock->tourPrizes[at] : stock->tourPrizes.back();
    const auto item = ConfigurationsUtils::ParseResource(prize);
    if (const ResourceConfig* res = CardFields::Resource(item.Id)) context->ImagePrizeNext = Sprite(res->image);
    context->PrizeNextText = LocalizationManager::Get(item.Id) + " x" + std::to_string(item.Amount);
}

engine::Routine CarInfoPanelController::RankAnimation(int start, int end) {
    // Stored before the first yield, so a plain update that interrupts the animation can go
    // straight to the end points.
    prevFlags = end;
    if (auto* flash = expSplashAnimator.Get()) flash->SetActive(true);
    co_yield nullptr;
    float elapsed = 0;
    for (;;) {
        // A duration of 0 or less gives t = 1 at once, so the loop draws the end value in its
        // first pass and avoids the division.
        const float t = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
        // Truncates to whole points: from 10 to 20 at t = 0.55 shows 15. At t = 1 it reaches
        // `end`.
        const int p = static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * t);
        ShowRank(p);
        // Looked up again at every step, so the prize changes in the frame where the points cross
        // into a new rank.
        if (const CarRacingRewardsConfig* current = CurrentRank(p)) UpdateRankPrize(current->index);
        UpdateCogContext();
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
        // Tests the t that was just drawn, not the new elapsed time, so the loop cannot end before
        // the final value has been shown.
        if (t >= 1) break;
    }
    // The routine is ending by itself; a leftover id would make the next rank update stop a
    // finished routine.
    RankAni.reset();
}

void CarInfoPanelController::SetPromoCar() {
    const auto* p = GlobalData::Profile();
    const bool shown = p && carData && p->PromoCar && p->PromoCar == carData->Model;
    if (auto* marker = promoMarker.Get()) marker->SetActive(shown);
    if (shown && !promoRepeating_) {
        // Must be set before UpdatePromoTimer: if the time is already over, that method calls back
        // into this one, and with the flag still false the two would call each other without end.
        promoRepeating_ = true;
        UpdatePromoTimer();
        Extensions::InvokeRepeating(*this, &CarInfoPanelController::UpdatePromoTimer, 1.0f, 1.0f);
    } else if (!shown && promoRepeating_) {
        promoRepeating_ = false;
        Extensions::CancelInvoke(*this, &CarInfoPanelController::UpdatePromoTimer);
    }
}

void CarInfoPanelController::UpdatePromoTimer() {
    const auto* p = GlobalData::Profile();
    if (!p) return;
    float minutes = ConfigurationsExtensions::GetConstantFloat("promoCarTimeMinutes");
    // A constant of 1 or less counts as not usable and is replaced by 30 minutes.
    if (minutes <= 1) minutes = 30;
    // Start plus duration minus now, all in UTC: a start at 12:00 with 30 minutes leaves 20
    // minutes at 12:10.
    const TimeSpan left = p->StartTimePromoCar.ToUniversalTime() +
                          TimeSpan::FromSeconds(static_cast<std::int64_t>(std::llround(minutes * 60))) -
                          GameDateTime::UtcNow();
    if (auto* text = promoTimer.Get())
        text->text = Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS);
    // SetPromoCar goes by the profile's promotion car and not by the time left, so marker and
    // repeat end here only once the profile names no car or another one.
    if (left.Ticks < 0) SetPromoCar();
}

void CarInfoPanelController::OnClickRank() {
    if (!UiController::IsInstantiated() || !carData) return;
    if (auto* ranks = UiController::Instance()->ShowDialog<RanksInfoDialogController>("RanksInfoDialog")) ranks->Initialize(carData);
}

void CarInfoPanelController::OnResources(Events::Event& e) {
    if (!usingOnResourcesUpdated) return;
    // Changes of other resources are ignored; this one animates from the points on display to the
    // car's current count.
    if (auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e); changed && changed->ResourceId() == "league_rating_points")
        UpdateRankContext(true);
}

void CarInfoPanelController::OnActiveModel(Events::Event&) {
    // The remembered points belong to the previous car and would otherwise be shown as the new
    // car's rank.
    prevFlags = -1;
    carData = ActiveCar();
    if (!carData) return;
    SetPromoCar();
    UpdateCogContext();
    UpdateRankContext(false);
}

void CarInfoPanelController::OnTech(Events::Event&) { UpdateCogContext(); }
void CarInfoPanelController::OnRank(Events::Event&) { UpdateRankContext(true); }
void CarInfoPanelController::OnPromo(Events::Event&) { SetPromoCar(); }
