/** @file tuning_prizes_panel_controller.h The active car's tuning track: stages, their two prizes, reached and next. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "config/resource_records.h"
#include "core/event.h"
#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"

class TuningPrizesPanelItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> TuningStage{this, "TuningStage", 0};
    /// The stage's `tuningPointsMin`, for the row's text.
    engine::ui::ObservableProperty<int> PointsNeeded{this, "PointsNeeded", 0};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    engine::ui::ObservableProperty<bool> IsClaimed{this, "IsClaimed", false};
    engine::ui::ObservableProperty<float> IsClaimedAlpha{this, "IsClaimedAlpha", 1};
    engine::ui::ObservableProperty<bool> IsShowPrizes{this, "IsShowPrizes", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> PrizeBackground{this, "PrizeBackground"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> PrizeImage{this, "PrizeImage"};
    engine::ui::ObservableProperty<std::string> PrizeAmount{this, "PrizeAmount"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> PrizeBackgroundVip{this, "PrizeBackgroundVip"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> PrizeImageVip{this, "PrizeImageVip"};
    engine::ui::ObservableProperty<std::string> PrizeAmountVip{this, "PrizeAmountVip"};
    const ResourceConfig* prizeConfig = nullptr;
    const ResourceConfig* prizeConfigVip = nullptr;
};

class TuningPrizesPanelContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<TuningPrizesPanelItemContext>> TuningPrizes;
    /// `TuningPrizes` was rebuilt.
    engine::ui::UiEvent<> PrizesChanged;
};

/// Shows the track only: nothing here pays a prize. Stages are read in the order of their
/// thresholds (a table out of order is warned of); an empty table shows nothing.
class TuningPrizesPanelController : public engine::Component {
public:
    engine::Handle<engine::ui::ScrollRect> scrollrect;
    std::shared_ptr<TuningPrizesPanelContext> context;
    std::string carModel;

    void UpdatePrizes();
    /// The first prize of stage k (k >= 2): entry k - 2 of the list, the last one beyond it;
    /// empty for the first stage or an empty list.
    static std::string FirstPrize(const CarConfig& car, int stage);
    /// Where the list scrolls for the selected position of n stages: 0 with fewer than two.
    static float ScrollPosition(int selected, int count);

    void OnActiveCarModelChanged(Events::Event& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
