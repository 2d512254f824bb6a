/** @file tech_info_panel.cpp The header, the nine parameter stems in both modes, and the combo markers. */
#include "garage/panels/tech_info_panel.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_params.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "core/utils/math_utils.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "state/global_data.h"

namespace {

using Stem = TechInfoPanelContext::Stem;

// Computes the rating, stars and nine driving parameters of a car record and writes them into the
// panel's observable context. Each parameter is described by one Param row, which names its target
// stem, its bar range and how its value is rounded, so both display modes are loops over the same
// descriptions. Single mode writes values and bars directly. Comparison first lays down the
// original record as a baseline through RefreshParams, then overwrites what differs with the new
// one. The combo markers are handled apart from the stems and follow the state of the combo panel.
float R2(float v) { return static_cast<float>(Utils::MathUtils::Round(v, 2)); }

float Average(const CarParams& p, bool nitro) {
    const auto& gears = p.transmission.gears;
    if (gears.empty()) return 0;
    float sum = 0;
    // Grip scales each gear's acceleration: gears of 4 and 2 with grip 1.5 give (6 + 3) / 2 = 4.5.
    // With nitro, each gear's own nitro share is added before scaling.
    for (const auto& g : gears) sum += (nitro ? g.MaxAcceleration + g.NitroAcceleration : g.MaxAcceleration) * p.grip;
    return sum / static_cast<float>(p.transmission.NumOfGears());
}

/// Whole km/h, halves to the even neighbour.
float Kmh(const CarParams& p) { return std::nearbyint(p.speedMax * 3.6f); }

/// A missing or short range gives an empty bar (the constant reader has logged a missing key).
float Bar(const char* key, float input) {
    const std::vector<float> range = ConfigurationsExtensions::GetConstantArrayFloat(key);
    // Equal ends would divide by zero below.
    if (range.size() < 2 || range[0] == range[1]) return 0;
    // A range may also run from high to low: with 400 to 100, an input of 175 gives -225 / -300 =
    // 0.75, so a smaller input fills more of the bar.
    return std::clamp((input - range[0]) / (range[1] - range[0]), 0.0f, 1.0f);
}

/// One parameter: its displayed value, the bar input from that value, the unrounded bar input,
/// and whether a smaller value is the better one.
struct Param {
    // A pointer to member, so one constant row serves whichever context object it is applied to.
    Stem TechInfoPanelContext::*stem;
    const char* range;
    float (*shown)(const CarParams&);
    // Single mode feeds the bar from the rounded value, so bar and number agree. The comparison
    // uses the unrounded input for the new record's bar.
    float (*barShown)(const CarParams&, float shownValue);
    float (*barRaw)(const CarParams&);
    bool smallerIsBetter;
};

float Same(const CarParams&, float v) { return v; }
// For bars whose range is in thousandths: a shown 0.35 becomes 350.
float Millis(const CarParams&, float v) { return v * 1000; }

const Param kAcceleration{&TechInfoPanelContext::Acceleration, "params_acceleration",
                          [](const CarParams& p) { return R2(Average(p, false)); }, Same,
                          [](const CarParams& p) { return Average(p, false); }, false};
// The bar ignores the shown number, because its range is in the unit of speedMax, not km/h: a
// speedMax of 50 is shown as 180 but enters the bar as 50.
const Param kMaxSpeed{&TechInfoPanelContext::MaxSpeed, "params_max_speed", Kmh,
                      [](const CarParams& p, float) { return p.speedMax; }, [](const CarParams& p) { return p.speedMax; },
                      false};
const Param kGearbox{&TechInfoPanelContext::Gearbox, "params_gearbox", [](const CarParams& p) { return R2(p.gearboxTime); },
                     Millis, [](const CarParams& p) { return p.gearboxTime * 1000; }, true};
const Param kGrip{&TechInfoPanelContext::Grip, "params_grip", [](const CarParams& p) { return R2(p.grip); }, Same,
                  [](const CarParams& p) { return p.grip; }, false};
const Param kControl{&TechInfoPanelContext::Control, "params_control", [](const CarParams& p) { return R2(p.control); },
                     Same, [](const CarParams& p) { return p.control; }, false};
const Param kNitroAcceleration{&TechInfoPanelContext::NitroAcceleration, "params_nitro_acceleration",
                               [](const CarParams& p) { return R2(Average(p, true)); }, Same,
                               [](const CarParams& p) { return Average(p, true); }, false};
const Param kNitroGeneration{&TechInfoPanelContext::NitroGeneration, "params_nitro_generation",
                             [](const CarParams& p) { return R2(p.nitroRestoreSpeed); }, Same,
                             [](const CarParams& p) { return p.nitroRestoreSpeed; }, false};
// Also a time with a bar in thousandths, but here longer is better.
const Param kNitroTime{&TechInfoPanelContext::NitroTime, "params_nitro_time",
                       [](const CarParams& p) { return R2(p.nitroMaxTime); }, Millis,
                       [](const CarParams& p) { return p.nitroMaxTime * 1000; }, false};
const Param kCollision{&TechInfoPanelContext::Collision, "params_collision",
                       [](const CarParams& p) { return R2(p.collision); }, Same,
                       [](const CarParams& p) { return p.collision; }, false};

// The single mode and the comparison walk the stems in these two orders.
const Param* const kSingleOrder[] = {&kAcceleration,      &kMaxSpeed,        &kGearbox,   &kGrip,     &kNitroAcceleration,
                                     &kNitroGeneration,   &kNitroTime,       &kControl,   &kCollision};
// Holds the same nine parameters, with only control at another place. A new parameter belongs in
// both lists: left out here, it would keep showing the original car's value in a comparison.
const Param* const kCompareOrder[] = {&kAcceleration,     &kMaxSpeed,        &kGearbox,   &kGrip,     &kControl,
                                      &kNitroAcceleration, &kNitroGeneration, &kNitroTime, &kCollision};

// Touches only the value and the main bar. Overlays and colours are left to the callers, which
// treat them differently.
void SetValues(TechInfoPanelContext& c, const CarParams& p) {
    for (const Param* param : kSingleOrder) {
        Stem& stem = c.*(param->stem);
        const float shown = param->shown(p);
        stem.Value = shown;
        stem.Progress = Bar(param->range, param->barShown(p, shown));
    }
}

// Maps channels from 0..255 to 0..1, so 51 becomes 0.2.
engine::ui::Color ToUi(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

std::vector<std::optional<std::string>> Cards(const DataModel::CarData& car) {
    return {car.UpgradeCards.begin(), car.UpgradeCards.end()};
}

// A car without a stock configuration rates 0.
int CogOf(const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    return stock ? CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, Cards(car)) : 0;
}

void Show(const engine::Handle<engine::GameObject>& marker, bool on) {
    // A marker that is not assigned is skipped, so a layout may leave some out.
    if (auto* object = marker.Get()) object->SetActive(on);
}

}  // namespace

void TechInfoPanel::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<TechInfoPanelContext>();
}

void TechInfoPanel::UpdateHeader(const DataModel::CarData& car) {
    // The context is not checked here; each caller has to do that first.
    TechInfoPanelContext& c = *context;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    // Without a stock configuration the header keeps what it showed before, while the callers
    // still go on to fill the parameters.
    if (!stock) return;
    if (const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(*stock))
        c.CarClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {carClass->icon});
    const auto& config = GlobalData::Configurations;
    const ResourceConfig* blueprint = nullptr;
    if (config)
        if (auto it = config->Resources_dic.find(stock->blueprintId); it != config->Resources_dic.end()) blueprint = it->second;
    // Without a blueprint the earlier background image stays, although the rating colour below is
    // still set.
    if (blueprint) c.CogColorImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {blueprint->imageBackground});
    c.Cog = CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, Cards(car));
    c.CogText = std::to_string(c.Cog.Get());
    c.CogMax = CarDataExtensions::GetCogMax(car);
    // A rating of 450 out of 600 fills 0.75 of the bar; a maximum of 0 gives an empty bar instead
    // of a division by zero.
    c.CarCogProgress = c.CogMax.Get() == 0 ? 0.0f
                                           : std::clamp(static_cast<float>(c.Cog.Get()) / static_cast<float>(c.CogMax.Get()), 0.0f, 1.0f);
    c.CogColor = ToUi(RarityUtils::GetRarityColor(blueprint ? blueprint->rarity : ""));
    const engine::ui::Color black{0, 0, 0, 1};
    engine::ui::ObservableProperty<engine::ui::Color>* stars[] = {&c.Star1Color, &c.Star2Color, &c.Star3Color, &c.Star4Color,
                                                                  &c.Star5Color};
    // Needs CogColor to be set already. With three stars, the first three take that colour and the
    // last two turn black.
    for (int k = 1; k <= 5; ++k) *stars[k - 1] = car.Stars >= k ? c.CogColor.Get() : black;
}

void TechInfoPanel::UpdateContext(const std::string& model) {
    if (model.empty() || !context) return;
    CarContextManager* manager = CarContextManager::InstanceIfAny();
    if (!manager) return;
    for (const auto& state : manager->cars) {
        if (!state || state->Source.id != model) continue;
        // An owned record takes precedence, so the player's upgrades are shown rather than the
        // showcase state.
        if (const auto owned = state->GetCarData()) {
            UpdateContext(*owned);
        } else if (const auto showcase = ConfigurationsExtensions::ToShowcaseCarData(state->Source)) {
            UpdateContext(*showcase);
        }
        // The first entry with the model ends the search, even if it yielded no record to show.
        return;
    }
}

void TechInfoPanel::UpdateContext(const DataModel::CarData& car) {
    if (!context) return;
    UpdateHeader(car);
    SetValues(*context, CarParams(car));
    // Clears overlays left by an earlier comparison. Colours from it remain until RefreshParams
    // resets them.
    for (const Param* param : kSingleOrder) ((*context).*(param->stem)).Add = 0;
    UpdateCombo(car);
}

// Does not touch the overlays, so the comparison has to set each one itself afterwards.
void TechInfoPanel::RefreshParams(const DataModel::CarData& carDataOld) {
    if (!context) return;
    SetValues(*context, CarParams(carDataOld));
    for (const Param* param : kSingleOrder) {
        Stem& stem = (*context).*(param->stem);
        stem.ColorProgress = colorProgressDefault;
        stem.ColorValue = colorTextDefault;
    }
    context->CogTextColor = colorTextDefault;
}

void TechInfoPanel::UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData& carDataOriginal) {
    if (!context) return;
    TechInfoPanelContext& c = *context;
    UpdateHeader(carDataNew);
    // The new rating is read back from the context, so this has to follow UpdateHeader.
    const int cogNew = c.Cog, cogOld = CogOf(carDataOriginal);
    // Puts the original's bars into Progress, where the loop below picks them up, and resets the
    // colours. Run later, it would wipe the rating colour chosen next.
    RefreshParams(carDataOriginal);
    if (cogOld < cogNew) c.CogTextColor = colorPositive;
    else if (cogNew < cogOld) c.CogTextColor = colorNegative;
    const CarParams pNew(carDataNew), pOld(carDataOriginal);
    for (const Param* param : kCompareOrder) {
        Stem& stem = c.*(param->stem);
        // Compared as displayed, so a difference the player cannot see does not count: 1.234 and
        // 1.231 both show 1.23 and stay neutral.
        const float vNew = param->shown(pNew), vOld = param->shown(pOld);
        stem.Value = vNew;
        const float barNew = Bar(param->range, param->barRaw(pNew));
        const bool better = param->smallerIsBetter ? vNew < vOld : vNew > vOld;
        // An unchanged value keeps the original's bar and the default colours from RefreshParams;
        // only the overlay needs clearing.
        if (vNew == vOld) {
            stem.Add = 0;
        } else if (better) {
            // The old length has to be saved before Progress is overwritten. Going from 0.4 to 0.6
            // leaves an overlay of 0.4 in the default colour over a positive bar of 0.6.
            stem.Add = stem.Progress.Get();
            stem.Progress = barNew;
            stem.ColorProgressAdd = colorProgressDefault;
            stem.ColorProgress = colorPositive;
            stem.ColorValue = colorPositive;
        } else {
            // Progress keeps the original's length here. Going from 0.6 to 0.4 leaves a negative
            // bar of 0.6 under a default overlay of 0.4, so the visible rest is the loss.
            stem.Add = barNew;
            stem.ColorProgressAdd = colorProgressDefault;
            stem.ColorProgress = colorNegative;
            stem.ColorValue = colorNegative;
        }
    }
    UpdateCombo(carDataNew);
}

void TechInfoPanel::UpdateCombo(const DataModel::CarData& car) {
    const UCardComboPanel* combo = comboPanel.Get();
    if (!combo) return;
    const auto& config = GlobalData::Configurations;
    // A combo applies to one model at one star count, and the first matching row is used.
    const CarUpgradeComboConfig* row = nullptr;
    if (config)
        for (const auto& candidate : config->CarUpgradeCardsCombo)
            if (candidate.model == car.Model.value_or("") && candidate.stars == car.Stars) {
                row = &candidate;
                break;
            }
    // All ten are hidden before the row is checked, so markers of the previous car do not linger
    // when this one has no combo.
    for (const auto* marker : {&comboMarkersAccelerationActive, &comboMarkersAccelerationUnactive, &comboMarkersMaxSpeedActive,
                               &comboMarkersMaxSpeedUnactive, &comboMarkersGearboxActive, &comboMarkersGearboxUnactive,
                               &comboMarkersGripActive, &comboMarkersGripUnactive, &comboMarkersNitroAccActive,
                               &comboMarkersNitroAccUnactive})
        Show(*marker, false);
    if (!row) return;
    // Read from the panel rather than worked out from the record, so the combo panel has to be up
    // to date for the same car before this call.
    const bool met = combo->isComboActive;
    const auto& acceleration = met ? comboMarkersAccelerationActive : comboMarkersAccelerationUnactive;
    const auto& maxSpeed = met ? comboMarkersMaxSpeedActive : comboMarkersMaxSpeedUnactive;
    const auto& gearbox = met ? comboMarkersGearboxActive : comboMarkersGearboxUnactive;
    const auto& grip = met ? comboMarkersGripActive : comboMarkersGripUnactive;
    const auto& nitroAcc = met ? comboMarkersNitroAccActive : comboMarkersNitroAccUnactive;
    // Several ids may light the same marker, which is harmless because markers are only switched
    // on here. An id that matches none of the cases is ignored.
    for (const std::string& id : row->parameters) {
        if (id == DataModelUtils::ToConfigId(CarParameterType::SPEED_MAX)) {
            Show(maxSpeed, true);
        } else if (id == DataModelUtils::ToConfigId(CarParameterType::ENGINE_POWER)) {
            Show(acceleration, true);
        } else if (id == DataModelUtils::ToConfigId(CarParameterType::GEARBOX)) {
            Show(gearbox, true);
        } else if (id == DataModelUtils::ToConfigId(CarParameterType::GRIP)) {
            // Grip is a factor in both averaged accelerations, so a grip combo marks these two as
            // well.
            Show(grip, true);
            Show(acceleration, true);
            Show(nitroAcc, true);
        } else if (id == DataModelUtils::ToConfigId(CarParameterType::NITRO_POWER)) {
            Show(nitroAcc, true);
        }
    }
}
