/** @file crate_card_links.cpp The crate opening's card item, filled and read through the garage's widgets. */
#include "garage/cards/crate_card_links.h"

#include <memory>
#include <string>

#include "config/car_records.h"
#include "config/resource_records.h"
#include "economy/crate_opening_links.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_crate_dialog_item.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_global.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data.h"
#include "state/localization_manager.h"
#include "tutorial/tutorial_extensions.h"

namespace CrateCardLinks {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Connects the crate opening to the garage's card widgets and car states. Install registers the
// card item's template and fills the shared CrateOpeningLinks with functions, so the opening can
// work through those links alone. An item made by CardItem holds a generic card holder; fillCard
// puts a prize into it, and ownedCard and starsLit then read the widget found there, so they are
// useful only after a fill. The links that take an item accept one without the expected component,
// and then do nothing or return an empty result.
void CardItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<CardCrateDialogItem>();
    GameObject& counterForList = ui::AddPanel(root, "Count");
    item.AmountFields.push_back(ui::AddLabel(counterForList, "Amount").GetHandle<ui::Text>());
    item.counterForList = counterForList.GetHandle();
    GameObject& counterForInfo = ui::AddPanel(root, "CountForInfo");
    item.counterForInfo = counterForInfo.GetHandle();
    GameObject& card = ui::AddPanel(root, "Card");
    item.resContainer = CardTemplates::BuildGeneric(card).GetHandle<CardGenericContainer>();
}

// Goes from the item to its holder and on to the card instance inside. A gap at any step gives
// null, so callers have one pointer to test.
GameObject* Widget(GameObject& item) {
    auto* dialogItem = item.GetComponent<CardCrateDialogItem>();
    CardGenericContainer* holder = dialogItem ? dialogItem->ResContainer() : nullptr;
    return holder ? holder->cardInstance.Get() : nullptr;
}

std::shared_ptr<CarContextGlobal> CarOfBlueprint(const std::string& blueprintId) {
    if (!CarContextManager::IsInstantiated()) return nullptr;
    CarContextManager* manager = CarContextManager::Instance();
    // A size that differs from the number of listed cars means the list is not built or is out of
    // date. With 0 cars held and 12 listed, for example, it is created before the search.
    if (manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
    for (const auto& car : manager->cars)
        if (car && car->GetStockConfiguration().blueprintId == blueprintId) return car;
    return nullptr;
}

}  // namespace

void Install() {
    ui::RegisterTemplate(kCardItemTemplate, CardItem);
    auto& links = CrateOpeningLinks::Get();
    links.cardItemTemplate = kCardItemTemplate;
    links.fillCard = [](GameObject& item, const DataModel::Constants::ResourceItem& prize, bool forInfo) {
        if (auto* dialogItem = item.GetComponent<CardCrateDialogItem>()) dialogItem->UpdateWith(prize, forInfo);
    };
    links.hidePanels = [](GameObject& item) {
        auto* dialogItem = item.GetComponent<CardCrateDialogItem>();
        if (CardGenericContainer* holder = dialogItem ? dialogItem->ResContainer() : nullptr) {
            holder->ChangeTopPanelVisibility(false);
            holder->ChangeBottomPanelVisibility(false);
        }
    };
    links.ownedCard = [](GameObject& item) -> std::optional<DataModel::CarCardData> {
        GameObject* widget = Widget(item);
        auto* part = widget ? widget->GetComponent<CardPartContainer>() : nullptr;
        // Null when the widget is not a part card or the card has no owned data, and both cases
        // become an empty optional. Otherwise the caller gets a copy, which does not follow later
        // changes to the card.
        DataModel::CarCardData* owned = part ? part->cardData() : nullptr;
        if (!owned) return std::nullopt;
        return *owned;
    };
    links.starsLit = [](GameObject& item) {
        // Starts all false, which is also the answer for a widget that is not a blueprint.
        // StarActive counts from 1 and the array from 0, so star 1 goes to lit[0] and star 5 to
        // lit[4].
        std::array<bool, 5> lit{};
        GameObject* widget = Widget(item);
        if (auto* blueprint = widget ? widget->GetComponent<CardBlueprintContainer>() : nullptr)
            for (int k = 1; k <= 5; ++k) lit[static_cast<std::size_t>(k - 1)] = blueprint->StarActive(k);
        return lit;
    };
    links.cardTitle = [](const ResourceConfig& c) {
        // A kit's text names its brand too (a picture the terminal does not draw), else its row's name.
        const std::string title = LocalizationManager::Get(c.id);
        // Getting the id itself back is taken to mean that it has no text. Only then, and only for
        // "ucard" rows, is the card row's name used; if there is no such row either, the id stays
        // as the title.
        if (c.type == "ucard" && title == c.id)
            if (const CarUpgradeCardsConfig* row = CardFields::CardRow(c.id)) return LocalizationManager::Get(row->name);
        return title;
    };
    links.blueprintCar = [](const std::string& blueprintId) -> std::optional<CrateBlueprintCar> {
        const std::shared_ptr<CarContextGlobal> car = CarOfBlueprint(blueprintId);
        if (!car) return std::nullopt;
        CrateBlueprintCar facts;
        facts.claimed = car->IsClaimed;
        // Car data is asked for only when the car is claimed, so an unclaimed car reports 0 stars.
        // The star limit and the blueprints per star come from the stock configuration and are
        // filled in both cases.
        const auto data = car->IsClaimed ? car->GetCarData() : nullptr;
        facts.stars = data ? data->Stars : 0;
        facts.starsMax = car->GetStockConfiguration().starsMax;
        facts.blueprintsPerStar = car->GetStockConfiguration().blueprintsPerStar;
        return facts;
    };
    links.checkForClaimCars = [] { return CarUtils::CheckForClaimCars(); };
    links.nextTutorialStage = [](TutorialStage stage) { return TutorialExtensions::GetNext(stage); };
}

}  // namespace CrateCardLinks
