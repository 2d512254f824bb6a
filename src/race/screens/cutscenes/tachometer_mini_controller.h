/** @file tachometer_mini_controller.h The start-lights rev gauge: a needle held up by the pedal, a green and a red sector. */
#pragma once

#include <memory>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

enum class EnumTachometerSector { NotColor = 0, Red = 1, Green = 2 };

/// Angles are degrees about the needle's z axis: revs turn the needle from the rest angle (x of
/// `arrowExtremumRotate`) towards the smaller full-revs angle (y). A sector's x is its larger
/// angle. Faster cars (a higher cog) get faster needles and other sectors.
class TachometerMiniController : public engine::Component {
public:
    engine::Handle<engine::GameObject> arrow;
    engine::ui::Vector2 arrowExtremumRotate{120, -120};
    float targetAngle = 120;
    float arrowShakeAbs = 2.5f;
    float coeffToReverseSpeed = 30;
    float multyCogToReverseSpeed = 0.25f;
    float coeffToForwardSpeed = 60;
    float multyCogToForwardSpeed = 0.5f;
    engine::ui::Vector2 cogRange{100, 1000};
    float greenMaxAdditionalSlipTime = 0;
    engine::Handle<engine::ui::Image> greenSector;
    std::shared_ptr<engine::Sprite> greenDisableImg, greenActiveImg;
    engine::ui::Vector2 greenAngleRange{-30, -80};
    engine::ui::Vector2 greenAngleRangeMin{-30, -80};
    engine::ui::Vector2 greenAngleRangeMax{-55, -80};
    float redMaxAdditionalSlipTime = 3;
    engine::Handle<engine::ui::Image> redSector;
    engine::ui::Vector2 redAngleRange{10, -110};
    engine::ui::Vector2 redAngleRangeMin{10, -110};
    engine::ui::Vector2 redAngleRangeMax{-15, -100};
    int cog = 0;
    float reverseSpeedArrow = 45;
    float forwardSpeedArrow = 90;
    bool isImpulse = false;
    EnumTachometerSector lastCurrentSector = EnumTachometerSector::NotColor;

    /// What the terminal shows: the revs as a filled bar, the sector and the green band.
    engine::Handle<engine::ui::Image> revsBar;
    engine::Handle<engine::ui::Text> sectorLabel;
    engine::Handle<engine::ui::Text> bandLabel;

    /// A cog of 9 or less is replaced by the active car's, or 100 with no profile or car.
    void Initialize(int cog);
    void OnStartImpulseArrow() { isImpulse = true; }
    void OnStopImpulseArrow() { isImpulse = false; }
    /// Seconds of slip the launch gets from the sector of the last frame.
    float GetAdditionalSlipTime() const;
    /// Revs from 0 at rest to 1 at full revs.
    float GetArrowNormalize() const;
    /// One frame of the needle: up while the pedal is held, down while released.
    void Step(float seconds);
    /// The sector of the angle.
    EnumTachometerSector SectorOf(float angle) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSectors();
    void ShowNeedle();
};
