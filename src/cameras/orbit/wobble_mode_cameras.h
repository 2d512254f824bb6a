/** @file wobble_mode_cameras.h The test-drive and contracts cameras: a fresh wobble at every enabling. */
#pragma once

#include "cameras/orbit/camera_idle_animation_default.h"
#include "core/singleton.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/handle.h"

template <typename T>
class WobbleModeCamera : public Singleton<T> {
public:
    engine::Handle<CameraIdleAnimationDefault> currentAnimation;

    /// Replaces the wobble by one centred on the rotation the camera has now.
    void ResetToDefault() {
        DropWobble();
        if (!this->gameObject().activeInHierarchy()) return;
        currentAnimation = this->gameObject()
                               .template AddComponent<CameraIdleAnimationDefault>()
                               .template GetHandle<CameraIdleAnimationDefault>();
    }

protected:
    void OnEnable() override { ResetToDefault(); }
    // The wobble sits on the same object and goes with it.
    void OnDestroy() override {
        currentAnimation.Reset();
        Singleton<T>::OnDestroy();
    }

private:
    void DropWobble() {
        if (auto* old = currentAnimation.Get()) {
            // Still until the end of the frame takes it away.
            old->SetEnabled(false);
            engine::Engine::Current().Destroy(*old);
        }
        currentAnimation.Reset();
    }
};

class TestdriveCamera : public WobbleModeCamera<TestdriveCamera> {};
class ContractsCamera : public WobbleModeCamera<ContractsCamera> {};
