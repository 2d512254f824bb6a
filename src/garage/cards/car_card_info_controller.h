/** @file car_card_info_controller.h The card dialog: a card's gains, its upgrade, and installing or removing it on the active car. */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "garage/cards/car_card_info_context.h"
#include "profile/car_card_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class CardPartContainer;

/// What spending a card's next step needs and does, shared by the card views.
namespace CardUpgrade {

struct Readiness {
    bool ready = false, needMoney = true, needLvl = false, needCards = true;
};
Readiness Check(const DataModel::CarCardData& card);
/// The price of the next step; none at the last step or when the row lacks it (warned).
std::optional<DataModel::Constants::ResourceItem> NextPrice(const DataModel::CarCardData& card);
/// The experience the card's next step grants; left as it is past the last step.
void FillExp(CarCardInfoContext& context, const DataModel::CarCardData& card, const CarUpgradeCardsConfig& row);
/// Fills the rows and flags; `shop` leaves the four flags alone and shows no next gain.
void Fill(CarCardInfoContext& context, const DataModel::CarCardData& card, const Readiness& r, bool shop);
/// Spends the duplicates and the price, grants the experience, raises the level, marks the card
/// new on every car, advances the quests and saves. False, with nothing spent, when a table of the
/// row is too short for the step.
bool Spend(DataModel::CarCardData& card, const DataModel::Constants::ResourceItem& price);

}  // namespace CardUpgrade

class CarCardInfoController : public DialogController {
public:
    engine::Handle<CardPartContainer> cardObject;
    std::string cardId;
    bool canInstall = false;
    std::shared_ptr<CarCardInfoContext> context;
    const CarUpgradeCardsConfig* cardConfig = nullptr;
    bool animate = false;

    void Initialize(const std::string& _cardId, bool _canInstall, bool _byGarage);
    void UpgradeLevel();
    void InstallHandler();
    void UnistallHandler();
    void UpdateParametersItems();
    void UpdateDialog();

    using DialogController::Close;
    /// Ignored while an upgrade is being applied.
    void Close(const std::any& _result) override;

    /// The profile's card of `cardId`; null when the profile no longer holds it.
    DataModel::CarCardData* cardData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpgradeCard(DataModel::Constants::ResourceItem price);
    void OnResourcesChanged(Events::Event&);
    void OnCloseAll(Events::Event&);
    void OnTutorialUpgrade(Events::Event&);
    void Exp();
    void InstallInSlot(bool install);
    bool InstalledOnActiveCar() const;
};
