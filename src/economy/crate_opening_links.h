/** @file crate_opening_links.h What the crate opening needs of the garage and the tutorial, which sit above it. */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "profile/car_card_data.h"
#include "profile/resource_item.h"
#include "profile/tutorial_stage.h"

struct ResourceConfig;

/// The car state behind a blueprint.
struct CrateBlueprintCar {
    bool claimed = false;
    int stars = 0;
    int starsMax = 0;
    std::vector<int> blueprintsPerStar;
};

/// Set by the layers above at start; an unset link does nothing (or gives nothing).
struct CrateOpeningLinks {
    /// The template of a card item (a `CardCrateDialogItem` on its root).
    std::string cardItemTemplate;
    /// `CardCrateDialogItem::UpdateWith` on the item.
    std::function<void(engine::GameObject& item, const DataModel::Constants::ResourceItem&, bool forInfo)> fillCard;
    /// Hides the top and bottom panels of the item's card widget.
    std::function<void(engine::GameObject& item)> hidePanels;
    /// The owned card the item's widget shows, none without one.
    std::function<std::optional<DataModel::CarCardData>(engine::GameObject& item)> ownedCard;
    /// Stars 1 to 5 of the item's blueprint widget, lit or not.
    std::function<std::array<bool, 5>(engine::GameObject& item)> starsLit;
    std::function<std::string(const ResourceConfig&)> cardTitle;
    /// The car state whose stock configuration has the blueprint; none when there is no such car.
    std::function<std::optional<CrateBlueprintCar>(const std::string& blueprintId)> blueprintCar;
    std::function<engine::Routine()> checkForClaimCars;
    /// `TutorialExtensions::GetNext`.
    std::function<TutorialStage(TutorialStage)> nextTutorialStage;

    static CrateOpeningLinks& Get() {
        static CrateOpeningLinks links;
        return links;
    }
};
