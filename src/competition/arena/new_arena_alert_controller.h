/** @file new_arena_alert_controller.h The dialog "Alerts/NewArenaAlert": the league reached and how much more its crates hold. */
#pragma once

#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

struct LeagueConfig;

/// Its close asks the hub for the rate-us prompt. Closes with false on "CLOSE_ALL_DIALOGS".
class NewArenaAlertController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/NewArenaAlert";

    engine::Handle<engine::ui::Text> arenaTitle, cardPercentsText, coinPercentsText;
    const LeagueConfig* config = nullptr;

    void OnCloseBtnClickHabdler();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
};
