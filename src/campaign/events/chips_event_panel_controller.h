/** @file chips_event_panel_controller.h The hub's lucky-chips panel: the featured car, the chips against the next box and the day's time. */
#pragma once

#include <memory>
#include <string>

#include "core/event.h"
#include "engine/asset.h"
#include "engine/component.h"
#include "engine/ui/view_model.h"

class ChipsEventPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<float> ProgressChips{this, "ProgressChips", 0.0f};
    engine::ui::ObservableProperty<std::string> ProgressChipsTitle{this, "ProgressChipsTitle"};
    engine::ui::ObservableProperty<bool> IsEventFinish{this, "IsEventFinish", false};
    engine::ui::ObservableProperty<bool> IsShowMarker{this, "IsShowMarker", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CarImage{this, "CarImage"};
    /// The featured blueprint's name, the terminal's stand-in for its picture.
    engine::ui::ObservableProperty<std::string> CarName{this, "CarName"};
    engine::ui::ObservableProperty<std::string> EventTimer{this, "EventTimer"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress", 0.0f};
};

class ChipsEventPanelController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/ChipsEventPanel";

    std::shared_ptr<ChipsEventPanelContext> context;

    void UpdateContext();
    void UpdateTimer();
    void OnClickInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesChanged(Events::Event& e);
};
