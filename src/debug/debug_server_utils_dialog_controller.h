/** @file debug_server_utils_dialog_controller.h "DebugServerUtilsDialog": a tester's view of another player's uid; nothing opens it. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

/* Shows the uid given to Initialize, while Start keeps a copy of the profile's own IdRelease that
   OnDisable writes back. */
struct RaceMemberInfo;

class DebugServerUtilsDialogController : public DialogController {
public:
    engine::Handle<engine::ui::Text> uidText;
    std::string uid;
    std::shared_ptr<RaceMemberInfo> raceInfo;
    std::optional<std::string> originUid;

    void Initialize(const std::string& uid, std::shared_ptr<RaceMemberInfo> info);
    void OnClickResetLeagueRating() {}
    void OnCloseBtnHandler() { Close(true); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    /* Set by Start; without it, a dialog disabled earlier would overwrite the profile's id with an
       originUid never filled. */
    bool started_ = false;
};
