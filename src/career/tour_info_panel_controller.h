/** @file tour_info_panel_controller.h The racing tour's tier list: prizes, progress bars and claims of the active car. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/series_league_item_context.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"

namespace engine::ui {
class ScrollRect;
}

class TourInfoPanelContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<SeriesLeagueItemContext>> TourRatingPrizes;
    engine::ui::ObservableProperty<std::string> TourTitle{this, "TourTitle"};
    engine::ui::ObservableProperty<std::string> TourTimer{this, "TourTimer"};
    engine::ui::ObservableProperty<int> Rating{this, "Rating"};
};

/// Each wake builds a fresh list; while enabled it follows the active car.
class TourInfoPanelController : public engine::Component {
public:
    static constexpr const char* kItemTemplate = "Ui/Items/TourRatingItem";

    engine::Handle<engine::ui::ScrollRect> scrollrect;
    float speedProgressAnimation = 4;
    std::shared_ptr<TourInfoPanelContext> context;
    std::string itemTemplate = kItemTemplate;
    /// The list position the last rebuild scrolled to.
    float scrollPosition = 0;

    void UpdateContext();
    void UpdatePrizes();
    void UpdateTimer();
    /// Pays a reached tier not yet claimed, once: its car and VIP prizes, saved, shown in "Rewards".
    void ClaimSeriesPrizeHandler(SeriesLeagueItemContext& item);
    engine::Routine ProgressAnimation(float position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Countdown();
    void OnActiveCarChanged(Events::Event& e);
    std::vector<engine::Handle<engine::GameObject>> views_;
};
