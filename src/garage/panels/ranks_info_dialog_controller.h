/** @file ranks_info_dialog_controller.h The dialog "RanksInfoDialog": one car's ranks, their thresholds, progress and rewards to claim. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "garage/panels/rank_item_context.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"

class ResourceContainer;

/// The component of a rank item: the view of its reward.
class RanksInfoDialogItem : public engine::Component {
public:
    engine::Handle<ResourceContainer> prize;
};

/// Without an animator the items are built at once and Close closes at once. Ranks 2 and up are
/// listed; the marker with the car's points stands on the item of the rank it works towards.
class RanksInfoDialogController : public DialogController {
public:
    engine::Handle<engine::ui::Text> currentPoints;
    engine::Handle<engine::ui::ScrollRect> scroller;
    std::string itemTemplate;
    engine::Handle<engine::ui::RectTransform> currentPointsGO;
    engine::Handle<engine::Animator> animator;
    std::shared_ptr<RanksInfoDialogContext> context;
    std::shared_ptr<DataModel::CarData> carData;
    std::vector<std::shared_ptr<RankItemContext>> items;

    void Initialize(std::shared_ptr<DataModel::CarData> car);
    void OnShow();
    void OnClickToClose();
    void OnClose();
    void OnClickCloseAll();
    void OnHome();

    /// The rank table in threshold order; rows out of order are warned of.
    static std::vector<CarRacingRewardsConfig> Ranks();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowItems();
    engine::Routine HomeRoutine();
    void OnCloseAllDialogs(Events::Event& e);
    void OnTutorialPrize(Events::Event& e);
    engine::GameObject* Content() const;
};
