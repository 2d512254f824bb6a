/** @file finger_swipe.h The touch gesture library's finger-swipe notification. */
#pragma once

#include <functional>

#include "engine/vector2.h"

namespace engine {

/// A finger that swiped: how far it went on the screen, in pixels (y up), and whether it
/// started over the interface.
struct SwipeFinger {
    int fingerId = 0;
    Vector2 swipeScreenDelta;
    bool isStartedOverGui = false;
};

/// Listeners hear every swipe on the main thread, in the order they subscribed.
class FingerSwipe {
public:
    using Handler = std::function<void(const SwipeFinger&)>;

    /// A token for `Unsubscribe`; never 0.
    static int Subscribe(Handler handler);
    /// Nothing for a token not subscribed (0 among them).
    static void Unsubscribe(int token);
    /// Tells every listener; one that subscribes or unsubscribes meanwhile takes effect from the next swipe.
    static void Raise(const SwipeFinger& finger);
    static int ListenerCount();
};

}  // namespace engine
