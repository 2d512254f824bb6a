/** @file finger_tap_gesture.h The touch gesture library's taps: a finger put down and lifted again soon, near where it went down. */
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

struct FingerTap {
    int fingerId = 0;
    Vector2 position;       ///< where the finger was lifted
    bool startedOverGui = false;  ///< a raycast target lay under the finger when it went down
    bool isOverGui = false;       ///< one lies under it where it was lifted
};

/// One in a scene watches the fingers each frame; listeners hear every tap, wherever they live.
/// A finger held longer than `kMaxSeconds` (unscaled) or moved further than `kMaxMove` pixels
/// is no tap. "Over the UI" asks every active `GraphicRaycaster`.
class FingerTapGesture : public Component {
public:
    static constexpr float kMaxSeconds = 0.3f;
    static constexpr float kMaxMove = 20;
    using Handler = std::function<void(const FingerTap&)>;
    using Token = std::uint64_t;

    /// The handler is called until its token is removed.
    static Token AddTapListener(Handler handler);
    static void RemoveTapListener(Token token);
    /// Whether some active raycaster finds a raycast target under the point.
    static bool IsOverGui(Vector2 point);

protected:
    void Update() override;

private:
    struct Down {
        Vector2 start;
        Vector2 last;
        float at = 0;
        bool overGui = false;
        bool moved = false;
    };
    std::map<int, Down> down_;
};

}  // namespace engine::ui
