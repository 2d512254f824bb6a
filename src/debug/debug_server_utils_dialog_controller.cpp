/** @file debug_server_utils_dialog_controller.cpp "DebugServerUtilsDialog": a tester's view of another player's uid. */
#include "debug/debug_server_utils_dialog_controller.h"

#include "core/event_manager.h"
#include "profile/profile_data.h"
#include "state/global_data.h"

void DebugServerUtilsDialogController::Start() {
    if (const auto* profile = GlobalData::Profile()) originUid = profile->IdRelease;
    started_ = true;
}

void DebugServerUtilsDialogController::Initialize(const std::string& id, std::shared_ptr<RaceMemberInfo> info) {
    uid = id;
    raceInfo = std::move(info);
    if (auto* text = uidText.Get()) text->text = uid;
}

void DebugServerUtilsDialogController::OnDisable() {
    // Hidden or destroyed: the player's own identity comes back.
    if (!started_) return;
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
    if (auto* profile = GlobalData::Profile()) profile->IdRelease = originUid;
}
