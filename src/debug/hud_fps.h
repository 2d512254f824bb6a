/** @file hud_fps.h The frame-rate display: readings every `frequency` seconds in a draggable window, tinted by how good they are. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/gui.h"
#include "engine/ui/graphic.h"

class HUDFPS : public engine::GuiComponent {
public:
    engine::GuiRect startRect{0, 0, 150, 65};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 1;
    bool keepHistory = false;

    float accum = 0;
    int frames = 0;
    engine::ui::Color color{1, 1, 1, 1};
    std::string sFPS;
    std::vector<float> fpsHistory;

    HUDFPS() { fpsHistory.reserve(10000); }

    /// The reading with `decimals` kept within 0 to 10.
    static std::string Format(float reading, int decimals);
    /// Green from 30, red above 10 and below 30, yellow at 10 or less.
    static engine::ui::Color ColorFor(float reading);
    /// Takes a reading of the frames counted since the last one.
    void FPS();

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;
};
