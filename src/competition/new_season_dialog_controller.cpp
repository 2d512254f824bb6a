/** @file new_season_dialog_controller.cpp The new season's notice and its way to the season tops. */
#include "competition/new_season_dialog_controller.h"

#include <memory>

#include "competition/leaders_board_dialog_controller.h"
#include "core/event_manager.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

// Announces a new season and leads on to the season tops. Next marks the season as seen in the
// profile, asks for a save and opens the leaders board, or the sign-in alert if the player isn't
// signed in. The Close button and "CLOSE_ALL_DIALOGS" both close with false and leave the season
// unmarked. The listener is held only while the dialog is enabled.
void NewSeasonDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &NewSeasonDialogController::OnCloseAllDialogs));
}

void NewSeasonDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &NewSeasonDialogController::OnCloseAllDialogs));
}

void NewSeasonDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void NewSeasonDialogController::OnClickNext() {
    const auto& user = GlobalData::UserProfile;
    // Written before "SAVE_GAME" so that the save can include it, and before the sign-in check so
    // that the season counts as seen even when the alert comes up.
    if (user && user->UserProfileData)
        user->UserProfileData->newSeason = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    EventManager::DispatchEvent("SAVE_GAME");
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    // The board opens on the league points tab. The notice closes with true afterwards, even if no
    // board could be shown.
    if (auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD))
        board->Initialize(EnumLeadersTab::LeaguePoints);
    Close(true);
}

void NewSeasonDialogController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // A plain view model is enough, as the labels show fixed localised texts and bind no
        // values.
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& dialog = root.AddComponent<NewSeasonDialogController>();
        ui::AddBlocker(root);
        sb::LocalizedLabel(root, "Title", "new_season_title");
        sb::LocalizedLabel(root, "Text", "new_season_text");
        const auto self = dialog.GetHandle<NewSeasonDialogController>();
        // The handle is tested on each click, so a button can't call into a dialog that is gone.
        sb::Button(root, "Next", "new_season_next", [self] {
            if (self) self->OnClickNext();
        });
        sb::Button(root, "Close", "close", [self] {
            if (self) self->Close(false);
        });
    });
}
