/** @file tachometer_mini_controller.cpp Needle rates and sectors by the car's cog, and the slip they give. */
#include "race/screens/cutscenes/tachometer_mini_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

// Moves a rev needle frame by frame and turns the place where it stops into slip time. Initialize
// picks the needle rates and both sectors from the car's cog and draws them. After that Update
// hands the frame time to Step, which turns the needle by the pedal flag, keeps it between its
// stops and stores the sector it is in. GetAdditionalSlipTime reads that stored sector together
// with the current angle, so it answers for the last Step. Angles fall as revs rise, so the range
// ends run from larger to smaller.
float InverseLerp(float a, float b, float value) {
    // Equal ends give 0 instead of a division by zero. The ends may run downwards: 120, -120 and 0
    // give -120 / -240 = 0.5.
    if (a == b) return 0;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

engine::ui::Vector2 Lerp(engine::ui::Vector2 a, engine::ui::Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

}  // namespace

void TachometerMiniController::Awake() {
    targetAngle = arrowExtremumRotate.x;
    ShowNeedle();
}

void TachometerMiniController::Initialize(int value) {
    cog = value;
    // The car is looked up here, so a changed active car counts from the next Initialize on.
    if (cog <= 9) {
        std::shared_ptr<DataModel::CarData> car = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
        cog = car ? CarDataExtensions::GetCog(car.get(), false, true) : 100;
    }
    const float c = static_cast<float>(cog);
    reverseSpeedArrow = coeffToReverseSpeed + multyCogToReverseSpeed * c;
    forwardSpeedArrow = coeffToForwardSpeed + multyCogToForwardSpeed * c;
    // With the default fields, cog 550 gives f = 0.5, rates of 167.5 down and 335 up, and a green
    // sector from -42.5 to -80. Cogs outside cogRange keep the nearest end's sectors, while the
    // rates go on growing.
    const float f = InverseLerp(cogRange.x, cogRange.y, c);
    greenAngleRange = Lerp(greenAngleRangeMin, greenAngleRangeMax, f);
    redAngleRange = Lerp(redAngleRangeMin, redAngleRangeMax, f);
    ShowSectors();
    if (auto* green = greenSector.Get()) green->sprite = greenDisableImg;
}

void TachometerMiniController::ShowSectors() {
    auto place = [](engine::ui::Image* image, engine::ui::Vector2 range) {
        if (!image) return;
        image->gameObject().transform().localRotation = engine::Rotation::Euler(0, 0, range.x);
        // The sector starts at its larger angle and its width becomes the fill: -30 to -80 is 50 /
        // 360, about 0.139.
        image->SetFillAmount(std::abs(range.y - range.x) / 360);
    };
    place(greenSector.Get(), greenAngleRange);
    place(redSector.Get(), redAngleRange);
    if (auto* label = bandLabel.Get()) {
        // Revs in percent where the green sector begins and ends.
        const float travel = arrowExtremumRotate.x - arrowExtremumRotate.y;
        // For the default range -30 is 150 of 240 degrees, shown as 63%, and -80 is 200 of 240,
        // shown as 83%.
        auto percent = [&](float angle) { return travel == 0 ? 0 : static_cast<int>(std::lround(100 * (arrowExtremumRotate.x - angle) / travel)); };
        char text[64];
        std::snprintf(text, sizeof text, "Green %d%% to %d%%", percent(greenAngleRange.x), percent(greenAngleRange.y));
        label->text = text;
    }
}

void TachometerMiniController::Update() { Step(engine::Time::DeltaTime()); }

void TachometerMiniController::Step(float seconds) {
    const float rest = arrowExtremumRotate.x, full = arrowExtremumRotate.y;
    targetAngle += isImpulse ? -forwardSpeedArrow * seconds : reverseSpeedArrow * seconds;
    // Full revs lie at the smaller angle, so the bounds are sorted first; std::clamp needs the low
    // one before the high one.
    targetAngle = std::clamp(targetAngle, std::min(rest, full), std::max(rest, full));
    // The shake changes targetAngle itself and may pass the stop by up to arrowShakeAbs. The clamp
    // of the next frame brings it back.
    const float whole = std::trunc(targetAngle);
    // The needle trembles at either stop.
    if (whole == std::trunc(rest) || whole == std::trunc(full))
        targetAngle = engine::Random::Range(targetAngle - arrowShakeAbs, targetAngle + arrowShakeAbs);
    ShowNeedle();
    const EnumTachometerSector sector = SectorOf(targetAngle);
    if (sector != lastCurrentSector) {
        if (auto* green = greenSector.Get()) green->sprite = sector == EnumTachometerSector::Green ? greenActiveImg : greenDisableImg;
    }
    lastCurrentSector = sector;
    if (auto* label = sectorLabel.Get())
        label->text = std::string("Sector: ") + (sector == EnumTachometerSector::Green ? "green" : sector == EnumTachometerSector::Red ? "red" : "none");
}

void TachometerMiniController::ShowNeedle() {
    if (auto* needle = arrow.Get()) needle->transform().localRotation = engine::Rotation::Euler(0, 0, targetAngle);
    if (auto* bar = revsBar.Get()) bar->SetFillAmount(GetArrowNormalize());
}

EnumTachometerSector TachometerMiniController::SectorOf(float angle) const {
    // Green is tested first because the red range encloses it by default; the other order would
    // report red there.
    if (greenAngleRange.x >= angle && angle >= greenAngleRange.y) return EnumTachometerSector::Green;
    if (redAngleRange.x >= angle && angle >= redAngleRange.y) return EnumTachometerSector::Red;
    return EnumTachometerSector::NotColor;
}

float TachometerMiniController::GetAdditionalSlipTime() const {
    switch (lastCurrentSector) {
        case EnumTachometerSector::Green: return greenMaxAdditionalSlipTime;
        case EnumTachometerSector::NotColor: return redMaxAdditionalSlipTime;
        case EnumTachometerSector::Red: break;
    }
    // Too few revs measure from the green sector's larger edge, too many from its smaller.
    const float u = targetAngle > greenAngleRange.x ? InverseLerp(greenAngleRange.x, redAngleRange.x, targetAngle)
                                                    : InverseLerp(greenAngleRange.y, redAngleRange.y, targetAngle);
    // Slip grows with the distance from green: at angle 0 with the defaults u = 30 / 40 = 0.75,
    // which gives 2.25 seconds.
    return greenMaxAdditionalSlipTime + (redMaxAdditionalSlipTime - greenMaxAdditionalSlipTime) * u;
}

float TachometerMiniController::GetArrowNormalize() const {
    return InverseLerp(arrowExtremumRotate.x, arrowExtremumRotate.y, targetAngle);
}
