/** @file network_utils_time.cpp The error dialogs of the screen routines, and the server time. */
#include <any>
#include <cstdint>

#include "core/console.h"
#include "core/routine_utils.h"
#include "engine/time.h"
#include "profile/game_date_time.h"
#include "server/network_constants.h"
#include "server/network_manager.h"
#include "server/network_utils.h"
#include "server/network_utils_detail.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace NetworkUtils {

namespace detail {

// Runs the error dialogs and the time request as routines that retry until the server answers.
// UpdateTime first yields WaitUntilConnected, which alternates a silent wait for the manager's
// reconnection with the no-internet dialog, then queues a request and passes the answer's
// timestamp to GameDateTime. A failed answer shows the timeout dialog and begins the round again.
// A dialog's outcome comes back through the shared bool, cleared at the start, so it is meaningful
// once the yield returns.
engine::Routine ShowDialogAndWait(std::string name, std::shared_ptr<bool> closedWithTrue) {
    *closedWithTrue = false;
    UiController* ui = UiController::InstanceIfAny();
    DialogController* dialog = ui ? ui->ShowDialog(name, ui->AlwaysOverlayParent(), "") : nullptr;
    if (!dialog) {
        // With no dialog to wait on, the pause keeps the retry loops that call this from spinning.
        co_yield RoutineUtils::WaitForRealTime(1.0f);
        co_return;
    }
    auto result = std::make_shared<std::any>();
    co_yield dialog->Wait(result);
    // The pointer form of any_cast gives null for an empty or differently typed result, so such a
    // close counts as false.
    const bool* value = std::any_cast<bool>(result.get());
    *closedWithTrue = value && *value;
}

// A server that went away is tried again by itself: the try under way is waited for first, so a
// server that is back by then shows no dialog.
static engine::Routine WaitForReconnect() {
    auto* manager = NetworkManager::InstanceIfAny();
    if (!manager || !manager->Reconnects()) co_return;
    const auto self = manager->GetHandle<NetworkManager>();
    // Taken before the wait: a changed count means the connection was lost again, which ends the
    // wait and brings up the dialog.
    const std::uint64_t lost = manager->ConnectionsLost();
    while (self && !self->IsNetworkConnected() && self->Reconnects() && self->ConnectionsLost() == lost) co_yield nullptr;
}

engine::Routine WaitUntilConnected() {
    auto ignored = std::make_shared<bool>();
    while (!IsConnected()) {
        co_yield WaitForReconnect();
        if (IsConnected()) break;
        co_yield ShowDialogAndWait(DialogNameConstants::ERROR_INTERNET_DISABLED, ignored);
    }
}

}  // namespace detail

engine::Routine UpdateTime() {
    if (!IsOnline()) co_return;
    auto ignored = std::make_shared<bool>();
    for (;;) {
        co_yield detail::WaitUntilConnected();
        Console::Log("[NetworkUtils] TIME_REQUEST start");
        const double start = engine::Time::RealtimeSinceStartup();
        auto handler = detail::Queue(std::make_shared<RequestGetParameters>(detail::ApiVersion(), std::vector<std::string>{}));
        co_yield handler->WaitInRoutine();
        Console::Log("[NetworkUtils] Syncronize time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<Response>();
        if (detail::CheckStatus("TIME_REQUEST", answer ? &*answer : nullptr)) {
            // Dereferencing the answer relies on CheckStatus refusing the null it gets when
            // nothing was read.
            GameDateTime::Initialize(answer->timestamp);
            co_return;
        }
        co_yield detail::ShowDialogAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT, ignored);
    }
}

}  // namespace NetworkUtils
