/** @file car_tile_line.h One drawn line of a car tile, made of its undrawn texts and markers. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// The terminal draws no pictures and gives every text a line of its own: this joins a tile's
/// parts into `target` as "rating 1234 · 12/20 · (!)". A part shows while its object is shown.
class CarTileLine : public engine::Component {
public:
    struct Part {
        std::string prefix;
        engine::Handle<engine::ui::Text> source;   ///< none: the prefix alone
        engine::Handle<engine::GameObject> shown;
        bool conditional = false;  ///< shown only while `shown` is
    };
    std::vector<Part> parts;
    engine::Handle<engine::ui::Text> target;

    /// The line as it stands now.
    std::string Compose() const;

protected:
    void LateUpdate() override;
};
