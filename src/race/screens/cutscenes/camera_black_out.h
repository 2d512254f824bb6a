/** @file camera_black_out.h The UI camera's fade to a colour and back, on a colour overlay effect. */
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/image_effect.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_overlays.h"

namespace engine {
class GameObject;
}

/// Lives on the UI camera's object; while enabled it is the race camera's overlay. One fade at a
/// time: a new one stops the running one and goes on from the overlay it left.
class CameraBlackOut : public engine::Component, public ICameraBlackOut {
public:
    static constexpr const char* kObjectName = "UICamera";

    /// Seconds of one fade.
    float bleachAnimationTime = 0.5f;
    engine::Color color = engine::Color::White();
    std::string overlayShader;
    /// The overlay's intensity when a fade last removed it.
    float lastIntensity = 0;

    /// The UI camera of the game: a camera object that survives scene loads, black fades of 0.5 s.
    static CameraBlackOut& CreateUiCamera();

    void BlackOut(bool isReversed) override;
    /// One fade: to the colour, or from it when reversed; the overlay goes at its end.
    engine::Routine BlackOutWait(bool isReversed);
    void RemoveBlackOutInstant() override;
    float BleachAnimationTime() const override { return bleachAnimationTime; }

    /// The overlay effect now on the object; none between fades.
    engine::ColorOverlay* Overlay() const { return overlay_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroyOverlay();
    engine::Handle<engine::ColorOverlay> overlay_;
};
