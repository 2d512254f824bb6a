/** @file car_parameter_dynamic_controller.cpp The nine parameter operations and the common bar drawing. */
#include "garage/panels/car_parameter_dynamic_controller.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/utils/math_utils.h"
#include "garage/cards/u_card_combo_panel.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Compares a new and an old set of car parameters, one parameter per Update method, and draws the
// result on a shared pair of bars. Each method prepares the text, both bar fills and a signed
// difference whose positive sign means better, hands them to UpdateWith, then lets Markers show
// whether a card combo affects that parameter. Texts and differences use rounded values while the
// bars use unrounded ones, so a change too small to show in the text counts as no change.
float Acceleration(const CarParams& p, bool nitro) {
    const auto& gears = p.transmission.gears;
    if (gears.empty()) return 0;
    float sum = 0;
    for (const auto& g : gears) sum += nitro ? g.MaxAcceleration + g.NitroAcceleration : g.MaxAcceleration;
    return sum * p.grip / static_cast<float>(gears.size());
}

// Metres per second to whole kilometres per hour: 50 becomes 180.
int Kmh(const CarParams& p) {
    return static_cast<int>(std::lround(p.speedMax * 3.6f));
}

}  // namespace

float CarParameterDynamicController::Round2(float v) {
    return static_cast<float>(Utils::MathUtils::Round(v, 2));
}

// Default stream formatting drops trailing zeros, so 2.50 prints as "2.5".
std::string CarParameterDynamicController::Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Maps a value to 0..1 within a configured pair of bounds. The first bound may be the larger one,
// which turns the bar round: with 500 and 100, an input of 200 gives -300 / -400 = 0.75. Inputs
// outside the pair are clamped.
float CarParameterDynamicController::Fill(const char* rangeKey, float input) {
    const std::vector<float> range = ConfigurationsExtensions::GetConstantArrayFloat(rangeKey);
    if (range.size() < 2) {
        Console::Warning(std::string("[CarParameterDynamicController] the constant ") + rangeKey +
                         " needs a minimum and a maximum");
        return 0;
    }
    const float a = range[0], b = range[1];
    // Equal bounds would divide by zero; the bar stays empty.
    if (a == b) return 0;
    return std::clamp((input - a) / (b - a), 0.0f, 1.0f);
}

// Only the sign of `isGood` matters: above 0 is a gain, below 0 a loss, 0 no change.
void CarParameterDynamicController::UpdateWith(const std::string& valueText, float progressOld, float progressNew,
                                               float isGood) {
    auto* text = value.Get();
    if (text) text->text = valueText;
    if (auto* image = progressAddImage.Get()) image->color = colorProgressDefault;
    auto fill = [](const engine::Handle<ProgressBar>& bar, float v) {
        if (auto* b = bar.Get()) b->Fill(v);
    };
    // The longer value goes to `progress` and the shorter to `progressAdd`, whichever is new.
    // Going from 0.4 to 0.6 or back fills them with 0.6 and 0.4 both times; only the colour tells
    // gain from loss.
    fill(progress, std::max(progressOld, progressNew));
    fill(progressAdd, std::min(progressOld, progressNew));
    engine::ui::Color colour = colorProgressDefault;
    if (isGood > 0) {
        colour = colorPositive;
    } else if (isGood < 0) {
        colour = colorNegative;
    } else {
        // With no visible change the fills above are replaced by the old value alone, so a tiny
        // difference leaves no second bar.
        fill(progress, progressOld);
        fill(progressAdd, 0);
    }
    if (auto* image = progressImage.Get()) image->color = colour;
    if (text) text->color = colour;
}

void CarParameterDynamicController::Markers(const UCardComboPanel* combo, std::initializer_list<const char*> ids) {
    // Both markers go off first, so a null combo, or one without a config, leaves neither showing.
    if (auto* o = comboActive.Get()) o->SetActive(false);
    if (auto* o = comboUnactive.Get()) o->SetActive(false);
    if (!combo || !combo->comboConfig) return;
    const auto& params = combo->comboConfig->parameters;
    // One matching id is enough, as a parameter can depend on several combo effects.
    const bool listed = std::any_of(ids.begin(), ids.end(), [&](const char* id) {
        return std::find(params.begin(), params.end(), id) != params.end();
    });
    if (auto* o = (combo->isComboActive ? comboActive : comboUnactive).Get()) o->SetActive(listed);
}

void CarParameterDynamicController::UpdateAcceleration(const CarParams& n, const CarParams& o, const UCardComboPanel* combo) {
    const float vn = Acceleration(n, false), vo = Acceleration(o, false);
    UpdateWith(Text(Round2(vn)), Fill("params_acceleration", vo), Fill("params_acceleration", vn), Round2(vn) - Round2(vo));
    Markers(combo, {"enginePower", "traction"});
}

void CarParameterDynamicController::UpdateMaxSpeed(const CarParams& n, const CarParams& o, const UCardComboPanel* combo) {
    const int kn = Kmh(n), ko = Kmh(o);
    // The bars take the raw speed, so the bounds of this constant are in metres per second
    // although the text is in kilometres per hour.
    UpdateWith(std::to_string(kn), Fill("params_max_speed", o.speedMax), Fill("params_max_speed", n.speedMax),
               static_cast<float>(kn - ko));
    Markers(combo, {"maxSpeed"});
}

void CarParameterDynamicController::UpdateGearbox(const CarParams& n, const CarParams& o, const UCardComboPanel* combo) {
    // Old minus new, the reverse of the other parameters, because a shorter shift is better: 0.30
    // down to 0.25 gives +0.05. The bars take milliseconds, the text seconds.
    UpdateWith(Text(Round2(n.gearboxTime)), Fill("params_gearbox", o.gearboxTime * 1000),
               Fill("params_gearbox", n.gearboxTime * 1000), Round2(o.gearboxTime) - Round2(n.gearboxTime));
    Markers(combo, {"gearbox"});
}

void CarParameterDynamicController::UpdateGrip(const CarParams& n, const CarParams& o, const UCardComboPanel* combo) {
    UpdateWith(Text(Round2(n.grip)), Fill("params_grip", o.grip), Fill("params_grip", n.grip), Round2(n.grip) - Round2(o.grip));
    Markers(combo, {"traction"});
}

void CarParameterDynamicController::UpdateControl(const CarParams& n, const CarParams& o) {
    UpdateWith(Text(Round2(n.control)), Fill("params_control", o.control), Fill("params_control", n.control),
               Round2(n.control) - Round2(o.control));
    // No combo applies here; the call still matters because it switches off both markers.
    Markers(nullptr, {});
}

void CarParameterDynamicController::UpdateNitroAcceleration(const CarParams& n, const CarParams& o,
                                                            const UCardComboPanel* combo) {
    // Adds each gear's nitro share before averaging: gears of 4 + 1 and 2 + 1 with a grip of 1
    // give 8 / 2 = 4.
    const float vn = Acceleration(n, true), vo = Acceleration(o, true);
    UpdateWith(Text(Round2(vn)), Fill("params_nitro_acceleration", vo), Fill("params_nitro_acceleration", vn),
               Round2(vn) - Round2(vo));
    Markers(combo, {"traction", "nitroPower"});
}

void CarParameterDynamicController::UpdateNitroGeneration(const CarParams& n, const CarParams& o) {
    UpdateWith(Text(Round2(n.nitroRestoreSpeed)), Fill("params_nitro_generation", o.nitroRestoreSpeed),
               Fill("params_nitro_generation", n.nitroRestoreSpeed), Round2(n.nitroRestoreSpeed) - Round2(o.nitroRestoreSpeed));
    Markers(nullptr, {});
}

void CarParameterDynamicController::UpdateNitroTime(const CarParams& n, const CarParams& o) {
    // As with the gearbox, the bars are scaled by 1000 and the text is not, but here the longer
    // time counts as the gain.
    UpdateWith(Text(Round2(n.nitroMaxTime)), Fill("params_nitro_time", o.nitroMaxTime * 1000),
               Fill("params_nitro_time", n.nitroMaxTime * 1000), Round2(n.nitroMaxTime) - Round2(o.nitroMaxTime));
    Markers(nullptr, {});
}

void CarParameterDynamicController::UpdateCollision(const CarParams& n, const CarParams& o) {
    // A higher value counts as better, and the bars take it unscaled.
    UpdateWith(Text(Round2(n.collision)), Fill("params_collision", o.collision), Fill("params_collision", n.collision),
               Round2(n.collision) - Round2(o.collision));
    Markers(nullptr, {});
}
