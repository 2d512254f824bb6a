/** @file select_race_type_button_controller.h The hub's race type button: the active kind, its mission, and a marker. */
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/race_origin.h"

namespace Events {
class Event;
}
namespace engine {
class GameObject;
}

class SelectRaceTypeButtonContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> RaceIcon{this, "RaceIcon"};
    engine::ui::ObservableProperty<std::string> TitleMissionsSponsored{this, "TitleMissionsSponsored"};
    engine::ui::ObservableProperty<std::string> Counter{this, "Counter"};
    engine::ui::ObservableProperty<std::string> TimerMissionsSponsored{this, "TimerMissionsSponsored"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<bool> IsUnlockedPrize{this, "IsUnlockedPrize"};
    /// The prize's name and amount as one text.
    engine::ui::ObservableProperty<std::string> Prize{this, "Prize"};
    engine::ui::ObservableProperty<bool> IsShowMarker{this, "IsShowMarker"};
};

class SelectRaceTypeButtonController : public engine::Component {
public:
    std::shared_ptr<SelectRaceTypeButtonContext> context;
    RaceOrigin type = RaceOrigin::CrowdRaces;
    bool isInit = false;

    /// The kind of `LastRaceOrigin` with its mission; makes the missing missions once.
    void Initialize();
    void OnClickSelectRaceType();
    void UpdateTimer();
    void UpdateMarker();

    /// The button on a hub panel: its view, labels and press.
    static SelectRaceTypeButtonController& AddTo(engine::GameObject& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Fill();
    void OnModeChanged(Events::Event&);
    void OnExperience(Events::Event&);
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
};
