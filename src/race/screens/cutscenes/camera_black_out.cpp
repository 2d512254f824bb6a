/** @file camera_black_out.cpp Fading the overlay's intensity frame by frame. */
#include "race/screens/cutscenes/camera_black_out.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

// Fades a full-screen colour in or out by driving the intensity of an overlay effect from a
// routine. The overlay is added when a fade needs one and destroyed when the fade completes or is
// removed at once. Enabling the component registers it as the current black-out.
CameraBlackOut& CameraBlackOut::CreateUiCamera() {
    auto& engine = engine::Engine::Current();
    auto& object = engine.CreateObject(kObjectName);
    engine.DontDestroyOnLoad(object);
    object.AddComponent<engine::Camera>();
    auto& blackOut = object.AddComponent<CameraBlackOut>();
    blackOut.bleachAnimationTime = 0.5f;
    blackOut.color = {0, 0, 0, 1};
    blackOut.overlayShader = "ColorOverlay";
    return blackOut;
}

void CameraBlackOut::OnEnable() { ICameraBlackOut::SetCurrent(this); }

void CameraBlackOut::OnDisable() {
    // Clears the slot only if it is still ours, so a black-out registered since then stays.
    if (ICameraBlackOut::Current() == this) ICameraBlackOut::SetCurrent(nullptr);
}

void CameraBlackOut::BlackOut(bool isReversed) {
    // Two fades running together would both write the same overlay's intensity.
    StopAllRoutines();
    StartRoutine(BlackOutWait(isReversed));
}

engine::Routine CameraBlackOut::BlackOutWait(bool isReversed) {
    // A fade stopped midway leaves its overlay on the object, and the next one reuses it.
    engine::ColorOverlay* overlay = overlay_.Get();
    if (!overlay) {
        overlay = &gameObject().AddComponent<engine::ColorOverlay>();
        overlay->intensity = lastIntensity;
        overlay->shader = overlayShader;
        overlay_ = overlay->GetHandle<engine::ColorOverlay>();
    }
    overlay->blendMode = engine::OverlayBlendMode::AlphaBlend;
    overlay->color = color;
    const float duration = bleachAnimationTime;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        // The handle is read again after every yield, since the overlay may have gone meanwhile.
        // At 0.125 s of 0.5 s the intensity is 0.25, or 0.75 when reversed.
        if (auto* o = overlay_.Get()) o->intensity = isReversed ? 1 - elapsed / duration : elapsed / duration;
        co_yield nullptr;
    }
    if (auto* o = overlay_.Get()) {
        o->intensity = isReversed ? 0.0f : 1.0f;
        lastIntensity = o->intensity;
    }
    DestroyOverlay();
}

void CameraBlackOut::RemoveBlackOutInstant() {
    StopAllRoutines();
    DestroyOverlay();
}

void CameraBlackOut::DestroyOverlay() {
    if (auto* overlay = overlay_.Get()) engine::Engine::Current().Destroy(*overlay);
    overlay_.Reset();
}
