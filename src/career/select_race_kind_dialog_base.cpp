/** @file select_race_kind_dialog_base.cpp The kinds, prize and timers both quick-race kind dialogs show alike. */
#include "career/select_race_kind_dialog_base.h"

#include <string>

#include "career/mission_buttons.h"
#include "career/select_race_dialog_controller.h"
#include "career/series_utils.h"
#include "career/sponsored_missions.h"
#include "config/league_records.h"
#include "core/convert_utils.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "ui/shell_builder.h"

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Keeps the selection, prize and countdowns of a race kind dialog in one SelectRaceDialogContext.
// Awake updates the missions, makes the buttons and their rows, and selects the profile's last
// race kind through OnSelect, the same method a press calls. A press here only selects; OnSelect
// then decides CanStart and the prize. The timer routine lives from OnEnable to OnDisable, and
// Awake must come first because it supplies the context.
void SelectRaceKindDialogBase::AddDebugAndClose(GameObject& root, engine::Handle<SelectRaceKindDialogBase> self) {
    GameObject& debug = ui::AddPanel(root, "Debug");
    ui::AddButton(debug, "Refresh missions", "Refresh missions").onClick.AddListener([self] {
        if (self) self->OnClickDebugRefreshMissionsSponsored();
    });
    sb::ShowWhile(root, debug, "IsDebug");
    ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
        if (self) self->OnClickToClose();
    });
}

void SelectRaceKindDialogBase::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceDialogContext>();
    if (!context) context = std::make_shared<SelectRaceDialogContext>();
    SeriesUtils::Validate();
    if (auto* profile = GlobalData::Profile()) SponsoredMissions::UpdateMissionsSponsoredData(*profile);
    const auto self = GetHandle<SelectRaceKindDialogBase>();
    const auto refresh = [self] {
        if (self) self->UpdateButtonsRace();
    };
    // The buttons must exist before ShowRaceRows reads them. Both callbacks test the handle, so
    // they do nothing once the dialog is gone.
    context->MakeMissionButtons(refresh, [self](RaceOrigin origin) {
        if (self) self->OnSelect(origin);
    });
    SelectRaceDialogController::ShowRaceRows(raceContent ? *raceContent.Get() : gameObject(), context->MissionButtons());
    const auto* profile = GlobalData::Profile();
    const std::string last = profile ? profile->LastRaceOrigin.value_or("") : std::string();
    // No stored kind means crowd races. Stored text that names no known kind becomes auto_, and if
    // no button has that type, OnSelect leaves the start disabled.
    OnSelect(last.empty() ? RaceOrigin::CrowdRaces
                          : ConvertUtils::ConvertToEnum<RaceOrigin>(last).value_or(RaceOrigin::auto_));
}

void SelectRaceKindDialogBase::Start() {
    DialogController::Start();
    UpdateTabs();
}

void SelectRaceKindDialogBase::OnEnable() { timer_ = StartRoutine(MissionButtons::Timers(context)); }

void SelectRaceKindDialogBase::OnDisable() {
    // The id is tested before stopping and cleared after, so a repeated call does nothing.
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectRaceKindDialogBase::UpdateTabs() { context->ShowTab(EnumSelectRaceTab::Races); }

// Marks the matching button and clears the others, then reads its lock. A locked kind can still be
// selected, but CanStart is false and both prizes are 0.
void SelectRaceKindDialogBase::OnSelect(RaceOrigin origin) {
    for (const auto& button : context->MissionButtons()) button->IsSelected = button->type == origin;
    raceType = origin;
    bool canStart = false;
    for (const auto& button : context->MissionButtons())
        if (button->type == origin) canStart = button->IsUnlocked.Get();
    context->CanStart = canStart;
    if (canStart) {
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        // WinSilver accepts a null league, so only the car experience needs its own test.
        context->PrizeSilver = SelectRaceDialogController::WinSilver(league);
        context->PrizeCarXp = league ? league->carXPwin : 0;
    } else {
        context->PrizeSilver = 0;
        context->PrizeCarXp = 0;
    }
}

void SelectRaceKindDialogBase::OnClickToClose() { Close(true); }
void SelectRaceKindDialogBase::OnClose() { Close(true); }

void SelectRaceKindDialogBase::OnClickDebugRefreshMissionsSponsored() { MissionButtons::Refresh(*context, true); }

void SelectRaceKindDialogBase::UpdateButtonsRace() { MissionButtons::Refresh(*context, false); }
