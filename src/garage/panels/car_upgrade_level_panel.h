/** @file car_upgrade_level_panel.h The active car's level, its bar and the free car experience that raises it. */
#pragma once

#include <memory>
#include <string>

#include "core/event.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"

// Carries the level display as observable values, which the panel component below writes and bound
// widgets read by name. The component keeps the active car and the running state of its fill; its
// routines move LevelProgress between 0 and 1 over several frames, while RefreshLevel sets the
// other values at once.
class CarUpgradeLevelPanelContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<int> LevelMax{this, "LevelMax"};
    /// For the terminal: "{Level}/{LevelMax}".
    Property<std::string> LevelText{this, "LevelText"};
    Property<int> Level{this, "Level"};
    Property<bool> IsLevelMaxReached{this, "IsLevelMaxReached"};
    Property<float> LevelProgress{this, "LevelProgress"};
    Property<bool> LevelCanUpgrade{this, "LevelCanUpgrade"};
    // "MAX" at the top level, else the free experience, a slash and the experience still needed.
    Property<std::string> CurrentFreeExpCar{this, "CurrentFreeExpCar"};
};

class CarUpgradeLevelPanel : public engine::Component {
public:
    static constexpr float kShowDelay = 0.8f;
    static constexpr const char* kFillSound = "UI/1509_loop";
    static constexpr const char* kLevelUpSound = "UI/1420";
    /// The fill's loop outlives the fill by this much.
    static constexpr float kLoopTail = 0.1f;

    std::shared_ptr<CarUpgradeLevelPanelContext> context;
    // Bar lengths per second, for both the opening fill and the level-up fill.
    float speedAnimation = 2.5f;
    // True while either fill runs; OnUpgradeLevel then does nothing.
    bool isAnimated = false;
    // Null without a profile; the methods that use it check first.
    std::shared_ptr<DataModel::CarData> carData;

    void OnUpgradeLevel();
    void OnCantUpgradeLevel();
    void RefreshLevel(bool withAnimate);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FillRoutine(float target);
    engine::Routine LevelUpRoutine();
    engine::Routine DestroyLater(engine::Handle<engine::AudioSource> source);
    void TakeActiveCar();
    void OnTechUpdated(Events::Event&);
    void OnResourcesChanged(Events::Event&);
    void OnActiveCarChanged(Events::Event&);
};
