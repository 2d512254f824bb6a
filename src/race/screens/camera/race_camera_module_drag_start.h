/** @file race_camera_module_drag_start.h The drag intro: two shots separated by fades, then the tyre minigame. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"
#include <array>

#include "race/screens/camera/camera_cutscene_item.h"
#include "ui/dialog_name_constants.h"

class ICameraBlackOut;

/// Without an overlay no fade runs and the fade time reads 0. Any key or touch held during a
/// shot skips both; one already held when the intro begins must be let go first.
class RaceCameraModuleDragStart : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    static constexpr const char* kTyreMinigameDialog = DialogNameConstants::RACE_TYRE_MINIGAME;

    void Start() override;
    void Stop() override;
    void StartAnimationPvPDragCalculate(float x, const std::array<CameraCutsceneItem, 2>& pair,
                                        const engine::KeyframeCurve& curve);

    ICameraBlackOut* uiCamera = nullptr;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
