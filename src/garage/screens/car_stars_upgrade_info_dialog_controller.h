/** @file car_stars_upgrade_info_dialog_controller.h The star upgrade dialog: what a car's next star costs and gives, and the purchase. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class CardBlueprintContainer;

class CarStarsUpgradeInfoDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> CanUpgrade{this, "CanUpgrade", false};
    engine::ui::ObservableProperty<bool> IsNotMaxStars{this, "IsNotMaxStars", false};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
};

/// Works on an owned car: opened for any other it shows no price and Upgrade does nothing. A
/// car counts as at its last star at `starsMax`, at the end of `blueprintsPerStar`, or where a
/// star array lacks the next star's entry (warned).
class CarStarsUpgradeInfoDialogController : public DialogController {
public:
    static constexpr const char* kName = "CarStarsUpgradeInfoDialog";
    static constexpr const char* kPriceEvent = "UPDATE_CAR_STARS_UPGRADE_PRICE";

    std::shared_ptr<CarStarsUpgradeInfoDialogContext> context;
    std::shared_ptr<DataModel::CarData> data;
    std::optional<CarConfig> carConfig;
    DataModel::Constants::ResourceItem costUpgrade;
    engine::Handle<engine::ui::Text> xpText;
    engine::Handle<CardBlueprintContainer> blueprintObject;
    bool debugShowLevelUp = false;

    /// Opens the dialog over the top screen for the model (none: the active car).
    static CarStarsUpgradeInfoDialogController* Open(const std::optional<std::string>& model);

    /// None means the profile's active car.
    void Initialize(const std::optional<std::string>& model);
    void Refresh();
    void OnClickUpgrade();

    /// Whether the row sells a star to a car at `stars`: below `starsMax` and the length of
    /// `blueprintsPerStar`, with every array holding the entry that star reads.
    static bool HasNextStar(const CarConfig& row, int stars);

    void OnProfileResourcesChanged(Events::Event& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The star count the rules read: the car's when its state is claimed, else 0.
    int CurrentStars() const;
    static engine::Routine Presentation(engine::Handle<CarStarsUpgradeInfoDialogController> dialog,
                                        std::shared_ptr<DataModel::CarData> car);
    bool upgrading_ = false;
};
