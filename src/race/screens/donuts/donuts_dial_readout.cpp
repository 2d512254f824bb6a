/** @file donuts_dial_readout.cpp Reading the dial's turns back into degrees. */
#include "race/screens/donuts/donuts_dial_readout.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/ui/graphic.h"
#include "race/screens/donuts/donuts_screen_context.h"
#include "race/screens/donuts/donuts_screen_controller.h"
#include "state/localization_manager.h"

namespace {

/// A part turned by minus an angle about the view axis gives that angle back, in 0 .. 360.
float TurnedBy(engine::GameObject& part) {
    // The turn may be read as 270 or as -90 for a part turned by 90: 360 - 270 = 90, and 360 + 90
    // = 450 leaves 90 after fmod.
    const float z = engine::Rotation::EulerAngles(part.transform().localRotation).z;
    float angle = std::fmod(360.0f - z, 360.0f);
    // fmod keeps the sign of its first operand, so a z above 360 would leave a negative rest.
    if (angle < 0) angle += 360;
    // Tenths of a degree hide the small float errors of going through a rotation and back.
    return std::round(angle * 10) / 10;
}

std::string Degrees(float value) {
    return std::to_string(static_cast<int>(std::lround(value))) + "°";
}

}  // namespace

std::string DonutsDialReadout::Scale(float needle, float increaseFrom, float increaseTo,
                                     float stableFrom, float stableTo) {
    std::string line = "[";
    const int cells = static_cast<int>((kScaleMax - kScaleMin) / kCellDegrees);
    // A needle at 72 falls in cell 4, since 42 / 10 is cut to 4. One at 300 would give cell 27 of
    // 27, so the clamp puts it in the last, 26.
    const int needleCell =
        std::clamp(static_cast<int>((needle - kScaleMin) / kCellDegrees), 0, cells - 1);
    for (int cell = 0; cell < cells; ++cell) {
        // A cell belongs to a band when its middle does: a band from 70 to 100 marks the cells
        // with middles 75, 85 and 95.
        const float mid = kScaleMin + (cell + 0.5f) * kCellDegrees;
        char c = '.';
        // Later marks overwrite earlier ones, so the needle shows over the increase band and that
        // over the stable band.
        if (mid >= stableFrom && mid <= stableTo) c = '=';
        if (mid >= increaseFrom && mid <= increaseTo) c = '#';
        if (cell == needleCell) c = '|';
        line += c;
    }
    return line + "]";
}

void DonutsDialReadout::LateUpdate() {
    DonutsScreenController* shown = screen.Get();
    if (!shown || !shown->context) return;
    if (engine::ui::Text* label = count.Get())
        label->text = std::to_string(shown->context->DonutsCurrent.Get()) + "/" +
                      std::to_string(shown->context->DonutsMax.Get());
    engine::ui::Text* label = dial.Get();
    engine::GameObject* needle = shown->tachometer.Get();
    engine::ui::Image* good = shown->fillerGood.Get();
    engine::ui::Image* normal = shown->fillerNormal.Get();
    // The count above is written even when a part of the dial is missing.
    if (!label || !needle || !good || !normal) return;
    const float angle = TurnedBy(*needle);
    // Reverses what the screen's UpdateBand draws: a turn of 100 with a fill of 0.125 reads as 100
    // to 145.
    const float goodFrom = TurnedBy(good->gameObject()),
                goodTo = goodFrom + good->fillAmount() * 360;
    const float normalFrom = TurnedBy(normal->gameObject()),
                normalTo = normalFrom + normal->fillAmount() * 360;
    label->text =
        LocalizationManager::Get("donuts_needle", {Degrees(angle)}) + " " +
        Scale(angle, goodFrom, goodTo, normalFrom, normalTo) + "\n" +
        LocalizationManager::Get("donuts_bands", {Degrees(goodFrom) + "–" + Degrees(goodTo),
                                                  Degrees(normalFrom) + "–" + Degrees(normalTo)});
}
