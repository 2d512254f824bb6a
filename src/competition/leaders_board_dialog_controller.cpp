/** @file leaders_board_dialog_controller.cpp The leader board's tab. */
#include "competition/leaders_board_dialog_controller.h"

#include <string>

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/stand_in_controllers.h"

namespace {
const char* TabName(EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return "LeaguePoints";
        case EnumLeadersTab::Cars: return "Cars";
        case EnumLeadersTab::PlayersExp: return "PlayersExp";
        case EnumLeadersTab::TournamentPoints: return "TournamentPoints";
        case EnumLeadersTab::GarageCarsCOG: return "GarageCarsCOG";
        case EnumLeadersTab::PVP: return "PVP";
    }
    return "unknown";
}
}  // namespace

void LeadersBoardDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LeadersBoardDialogController::OnCloseAllDialogs));
}

void LeadersBoardDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LeadersBoardDialogController::OnCloseAllDialogs));
}

void LeadersBoardDialogController::OnCloseAllDialogs(Events::Event&) {
    Close(false);
}

void LeadersBoardDialogController::Initialize(EnumLeadersTab tab) {
    tab_ = tab;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>())
            context->DataText = std::string("Tab: ") + TabName(tab) + " (no entries)";
}
