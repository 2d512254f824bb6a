/** @file leaders_board_dialog_controller.h The leader-board dialog, opened at a tab. */
#pragma once

#include "core/event.h"
#include "ui/dialog_controller.h"

enum class EnumLeadersTab { LeaguePoints = 0, Cars = 1, PlayersExp = 2, TournamentPoints = 3, GarageCarsCOG = 4, PVP = 5 };

/// Stand-in until the server's top lists exist: remembers the tab and shows its name, no entries.
/// Does not outlive a jump back to the map: closes with false on "CLOSE_ALL_DIALOGS".
class LeadersBoardDialogController : public DialogController {
public:
    void Initialize(EnumLeadersTab tab);
    EnumLeadersTab CurrentTab() const { return tab_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
    EnumLeadersTab tab_ = EnumLeadersTab::LeaguePoints;
};
