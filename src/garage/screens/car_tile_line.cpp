/** @file car_tile_line.cpp Joining the shown parts. */
#include "garage/screens/car_tile_line.h"

// Each late update joins the parts again and writes to `target` only on a difference, so an
// unchanged line causes no assignment; a hidden conditional part or an empty source text is
// skipped before its separator is added.
std::string CarTileLine::Compose() const {
    std::string line;
    for (const Part& part : parts) {
        if (const auto* object = part.shown.Get(); part.conditional && (!object || !object->activeInHierarchy())) continue;
        std::string piece = part.prefix;
        if (const auto* text = part.source.Get()) {
            if (text->text.empty()) continue;
            piece += piece.empty() ? text->text : " " + text->text;
        }
        if (!line.empty()) line += " · ";
        line += piece;
    }
    return line;
}

void CarTileLine::LateUpdate() {
    auto* text = target.Get();
    if (!text) return;
    std::string line = Compose();
    if (line != text->text) text->text = std::move(line);
}
