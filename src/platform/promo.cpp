/** @file promo.cpp Promotion request stand-in. */
#include "platform/promo.h"

#include "core/console.h"
#include "engine/main_thread_queue.h"

namespace Wendra::Promo {

// Logs the request's fields, without the device and user ids, and leaves the answer to the
// main-thread queue, so the callback does not run inside the caller's own call.
void Get(Data data) {
    if (!data.userCB) {
        Console::Warning("[Promo] Get called without a callback; nothing sent", ConsoleChannelType::Integration);
        return;
    }
    Console::Log("[Promo] would send: gameID=" + data.gameID + " port=" + data.port + " provider=" + data.provider +
                     " gameVer=" + data.gameVer + " product=" + data.product + " lang=" + data.lang,
                 ConsoleChannelType::Integration);
    // The callback moves into the task because `data` ends with this call.
    engine::MainThreadQueue::Post([callback = std::move(data.userCB)] { callback({}); });
}

}  // namespace Wendra::Promo
