/** @file test_touch_controller.h A readout of the driving touches by finger, with an exit button. */
#pragma once

#include <map>
#include <string>

#include "car/drive/touch_data.h"
#include "engine/gui.h"

class TestTouchController : public engine::GuiComponent {
public:
    /// By finger id; none of its steps fills it.
    std::map<int, TouchData> touches;

    /// The text of one entry's label.
    static std::string LabelOf(int id, const TouchData& touch);

protected:
    void OnGUI() override;
};
