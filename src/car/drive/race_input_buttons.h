/** @file race_input_buttons.h The panel of touch driving buttons the race HUDs carry. */
#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class GameObject;
}
class PedalButton;

/// Panel "RaceInputButtons": steer left and right, drift left and right, nitro, each a
/// `PedalButton` whose object keeps its name ("Left", "Right", "DriftLeft", "DriftRight",
/// "Nitro") so a front end can hold and release it. The button input modules read the live one.
class RaceInputButtons : public engine::Component {
public:
    static constexpr const char* kPanelName = "RaceInputButtons";
    static constexpr const char* LEFT = "Left";
    static constexpr const char* RIGHT = "Right";
    static constexpr const char* DRIFT_LEFT = "DriftLeft";
    static constexpr const char* DRIFT_RIGHT = "DriftRight";
    static constexpr const char* NITRO = "Nitro";

    static constexpr const char* kTemplatePath = "Ui/Panels/RaceInputButtons";

    /// Builds the panel under the parent (a HUD's content).
    static RaceInputButtons& Create(engine::GameObject& parent);
    /// Registers the panel as the template the HUDs load by name.
    static void RegisterTemplate();
    /// The panel enabled last, or none.
    static RaceInputButtons* Current();

    PedalButton* left = nullptr;
    PedalButton* right = nullptr;
    PedalButton* driftLeft = nullptr;
    PedalButton* driftRight = nullptr;
    PedalButton* nitro = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
