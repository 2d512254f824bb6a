/** @file fps_graph_controller.h The dialog "FpsGraph": the frame-rate display's history as points. */
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class FpsGraphController : public DialogController {
public:
    std::vector<float> input;
    engine::Handle<engine::ui::Text> countLabel;
    engine::Handle<engine::GameObject> pointsParent;

    /// Sample i of n at (20 + W * i / n, 20 + H * sample / 60), each fraction kept within 0 to 1,
    /// in a screen of `width` by `height` pixels with W and H its size less 40.
    static std::vector<engine::ui::Vector2> Points(const std::vector<float>& samples, float width, float height);

    void OnCloseBtnHandler() { Close(true); }

protected:
    void Awake() override;
};
