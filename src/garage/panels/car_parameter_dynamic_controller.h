/** @file car_parameter_dynamic_controller.h One driving parameter as a value and two overlaid bars, a changed car against the current one. */
#pragma once

#include <string>

#include "car/drive/car_params.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class ProgressBar;
class UCardComboPanel;

class CarParameterDynamicController : public engine::Component {
public:
    engine::ui::Color colorTextDefault{1, 1, 1, 1};
    engine::ui::Color colorProgressDefault{1, 1, 1, 1};
    engine::ui::Color colorPositive{0x88 / 255.0f, 0xAE / 255.0f, 0, 1};
    engine::ui::Color colorNegative{0.9f, 0.2f, 0.2f, 1};
    engine::Handle<engine::ui::Text> value;
    engine::Handle<ProgressBar> progress;
    engine::Handle<engine::ui::Image> progressImage;
    engine::Handle<ProgressBar> progressAdd;
    engine::Handle<engine::ui::Image> progressAddImage;
    engine::Handle<engine::GameObject> comboActive, comboUnactive;

    void UpdateAcceleration(const CarParams& newParams, const CarParams& oldParams, const UCardComboPanel* combo);
    void UpdateMaxSpeed(const CarParams& newParams, const CarParams& oldParams, const UCardComboPanel* combo);
    void UpdateGearbox(const CarParams& newParams, const CarParams& oldParams, const UCardComboPanel* combo);
    void UpdateGrip(const CarParams& newParams, const CarParams& oldParams, const UCardComboPanel* combo);
    void UpdateControl(const CarParams& newParams, const CarParams& oldParams);
    void UpdateNitroAcceleration(const CarParams& newParams, const CarParams& oldParams, const UCardComboPanel* combo);
    void UpdateNitroGeneration(const CarParams& newParams, const CarParams& oldParams);
    void UpdateNitroTime(const CarParams& newParams, const CarParams& oldParams);
    void UpdateCollision(const CarParams& newParams, const CarParams& oldParams);

    /// The common drawing: above 0 better, below 0 worse, else no change.
    void UpdateWith(const std::string& valueText, float progressOld, float progressNew, float isGood);

    /// The bar fill of a value in the named range ("params_*": minimum, maximum); a missing or
    /// short range warns once per call and fills nothing.
    static float Fill(const char* rangeKey, float input);
    /// `Utils::MathUtils::Round` to 2 digits, as a float.
    static float Round2(float v);
    /// The value text of a float in its default text form.
    static std::string Text(float v);

private:
    void Markers(const UCardComboPanel* combo, std::initializer_list<const char*> ids);
};
