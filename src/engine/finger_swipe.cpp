/** @file finger_swipe.cpp The list of swipe listeners. */
#include "engine/finger_swipe.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Keeps one process-wide list of swipe handlers, each under a token from a rising counter, and
// calls them in list order.
struct Listener {
    int token;
    FingerSwipe::Handler handler;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

int nextToken = 1;

}  // namespace

int FingerSwipe::Subscribe(Handler handler) {
    const int token = nextToken++;
    Listeners().push_back({token, std::move(handler)});
    return token;
}

void FingerSwipe::Unsubscribe(int token) {
    std::erase_if(Listeners(), [token](const Listener& l) { return l.token == token; });
}

void FingerSwipe::Raise(const SwipeFinger& finger) {
    // Handlers may change the list while it is walked, so the walk uses a copy; one unsubscribed
    // midway still hears this swipe.
    const std::vector<Listener> now = Listeners();
    for (const Listener& l : now)
        if (l.handler) l.handler(finger);
}

int FingerSwipe::ListenerCount() { return static_cast<int>(Listeners().size()); }

}  // namespace engine
