/** @file settings_race_dialog_controller.h The dialog "SettingsRaceDialog": quick-race type and difficulty. */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "core/event.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "ui/dialog_controller.h"

class ProgressBarSimple;

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

/// The race type and difficulty of the next quick races, the cups a win brings and the way to
/// the next league. The choice reaches the profile only on confirm or start.
class SettingsRaceDialogController : public DialogController {
public:
    using TextRef = engine::Handle<engine::ui::Text>;
    using ObjectRef = engine::Handle<engine::GameObject>;

    TextRef currentCups;
    engine::Handle<ProgressBarSimple> arenaProgress;
    TextRef arenaTitle;
    /// The selection marks of the race type buttons, by button index.
    std::vector<ObjectRef> typeButtons;
    TextRef descrText;
    ObjectRef autoComplSelected, autoComp;
    TextRef autoCupValues;
    ObjectRef veryEasySelected, veryEasy;
    TextRef veryEasyCupMult;
    ObjectRef normalSelected, normal;
    TextRef normalCupMult;
    ObjectRef hardSelected, hard;
    TextRef hardCupMult;
    TextRef bonusRatingText;

    int leagueRatingPoints = 0;
    LeagueConfig leagueNextConfig;
    LeagueConfig leagueConfig;
    RaceOrigin raceType = RaceOrigin::auto_;
    ComplexityType complexity = ComplexityType::AUTO;

    /// What starts a quick race with the stored settings (the map's quick-race launcher); none:
    /// the start button only stores them.
    static inline std::function<void()> startRace;

    void OnClickAutoTypeRace() { SelectRaceType(RaceOrigin::auto_); }
    void OnClickRace() { SelectRaceType(RaceOrigin::CrowdRaces); }
    void OnClickGhostRace() { SelectRaceType(RaceOrigin::GhostRaces); }
    void OnClickTimetrials() { SelectRaceType(RaceOrigin::TimeTrials); }
    void OnClickDrag() { SelectRaceType(RaceOrigin::DragRacers); }
    void OnClickMassStartRace() { SelectRaceType(RaceOrigin::DragNRace); }
    /// The `ComplexityType` value of the pressed button.
    void OnClickComplexity(int value);
    void OnClickArenaButton();
    void OnClickConfirm();
    void OnClickStartRace();
    void OnClickToClose() { Close(true); }
    void OnClose() { Close(true); }
    void UpdateContext();

    /// The button of a race type: 0 for every type that has none.
    static int ButtonIndex(RaceOrigin origin);
    /// "raceLeagueCupsWin" without blanks, split at commas: cups for very easy, normal, hard.
    static std::vector<std::string> CupsWin(const std::string& constant);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectRaceType(RaceOrigin origin);
    void ShowComplexity(ComplexityType value);
    void Store();
    void OnCloseAllDialogs(Events::Event& e);
    bool awake_ = false;
};
