/** @file race_input_buttons_stand_in.h SEAM: the driver's touch buttons "RaceInputButtons" until the driving model has them. */
#pragma once

#include "engine/component.h"
#include "engine/ui/selectable.h"

/// One driver's button of the stand-in panel. Held, "Left" and "Right" steer as a finger on that
/// half of the screen (and the arrow key) would; tapped, they steer until the car is on the
/// neighbour lane. "DriftLeft", "DriftRight" and "Nitro" ask the car's input for that action.
class RaceInputButton : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerClickHandler {
public:
    enum class Action { Left, Right, DriftLeft, DriftRight, Nitro };
    static constexpr int kFinger = 7;
    static constexpr float kTapSeconds = 2;

    Action action = Action::Left;

    /// Registers "Ui/Panels/RaceInputButtons" unless the real panel is there.
    static void RegisterTemplate();

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void OnPointerClick(const engine::ui::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Steer(bool on);
    bool held_ = false;
    int tapTarget_ = -1;
    float tapLeft_ = 0;
};
