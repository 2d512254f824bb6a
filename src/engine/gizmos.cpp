/** @file gizmos.cpp Debug lines drawn in a frame: nothing shows them here, tests read them. */
#include "engine/gizmos.h"

#include <cstdint>

#include "engine/engine.h"

namespace engine {

Color Gizmos::color = Color::White();

namespace {

struct FrameLines {
    std::int64_t frame = -1;
    std::vector<Gizmos::Line> lines;
};

FrameLines& Current() {
    static FrameLines lines;
    const std::int64_t frame = Engine::Exists() ? Time::FrameCount() : 0;
    if (lines.frame != frame) {
        lines.frame = frame;
        lines.lines.clear();
    }
    return lines;
}

}  // namespace

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { Current().lines.push_back({from, to, color}); }

const std::vector<Gizmos::Line>& Gizmos::Lines() { return Current().lines; }

}  // namespace engine
