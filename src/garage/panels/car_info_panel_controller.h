/** @file car_info_panel_controller.h The car information panel: tech level badge, stars, rank with progress, rewards marker, promotion. */
#pragma once

#include <memory>
#include <optional>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "garage/panels/car_info_panel_context.h"
#include "profile/car_data.h"

/// Follows the active car (`autoUpdate`) or shows the car its screen hands it.
class CarInfoPanelController : public engine::Component {
public:
    /// The points the last rank animation ran to, shared by every panel; -1 for none.
    static int prevFlags;

    engine::Handle<engine::GameObject> CurRunkPoints;
    engine::Handle<engine::GameObject> expLayout;
    engine::Handle<engine::GameObject> expSplashAnimator;
    bool usingOnResourcesUpdated = true;
    float animationTime = 0.5f;
    bool autoUpdate = true;
    engine::Handle<engine::GameObject> promoMarker;
    engine::Handle<engine::ui::Text> promoTimer;
    std::shared_ptr<CarInfoPanelContext> context;
    std::optional<engine::RoutineId> RankAni;
    std::shared_ptr<DataModel::CarData> carData;

    void UpdateContext(bool withAni);
    void UpdateContext(std::shared_ptr<DataModel::CarData> car, bool withAni);
    void UpdateCogContext();
    void UpdateRankContext(bool withAni);
    void UpdateRankPrize(int rank);
    void SetPromoCar();
    void UpdatePromoTimer();
    /// The first row above the points, or the last row once they reach it; null for no rows.
    static const CarRacingRewardsConfig* GetNextRankConfig(int points);
    engine::Routine RankAnimation(int start, int end);
    void OnClickRank();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    void OnResources(Events::Event& e);
    void OnActiveModel(Events::Event& e);
    void OnTech(Events::Event& e);
    void OnRank(Events::Event& e);
    void OnPromo(Events::Event& e);

private:
    void ShowRank(int points);
    int ClaimedCount() const;
    bool HasRewardsRecord() const;
    bool promoRepeating_ = false;
};
