/** @file card_info_panel.h The detail column beside a card list: one upgrade card's figures and its upgrade. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "garage/cards/car_card_info_context.h"
#include "profile/car_card_data.h"
#include "profile/resource_item.h"

class CardPartContainer;

/// Shows the figures of the card dialog (rows of gains, the next upgrade's experience and price,
/// what blocks it) for the card a host selected, and upgrades it with a flying price and flying
/// experience; it never installs. Its view model is the `CarCardInfoContext` of a `DataContext`
/// on the panel's object (one of its own when there is none); `CardTemplates::BuildInfoPanel`
/// makes a complete panel.
///
/// Events raised: "UPDATE_CARD_PART_UPGRADE_PRICE" (the next price, on every refresh outside shop
/// mode), and for an upgrade "SAVE_GAME", "CAR_TECH_UPDATED", "SILVER_UPDATED" or "GOLD_UPDATED"
/// as the price lands, "PLAYER_EXP_UPDATED_FOR_ANIMATION" as the experience lands. While enabled
/// it refreshes on "ProfileResourcesChanged".
class CardInfoPanel : public engine::Component {
public:
    /// Called right after an upgrade was paid, for the host to rebuild its lists. A host that
    /// selects the card again calls `Initialize` anew, which the running upgrade survives.
    using Rebuild = std::function<void()>;

    /// Template settings of the two flights: ends (the panel itself when unset), times and
    /// particle templates (`ResourceParticleAnimationController` with an amount label), and the
    /// pause between the upgrade's steps, all in seconds of game time.
    engine::Handle<engine::GameObject> cuStart, cuEnd, xpStart, xpEnd;
    float cuTime = 0.5f, xpTime = 0.5f, pause = 0.3f;
    std::string cuTemplate, xpTemplate;

    std::string cardId;
    bool canInstall = false;
    std::shared_ptr<CarCardInfoContext> context;
    const CarUpgradeCardsConfig* cardConfig = nullptr;
    bool animate = false;
    bool fromShopCall = false;

    /// A list's selection: `_card`'s profile card, with `_controller` called after each upgrade.
    /// Shop mode (`fromShop`, no host): the card `ID` at its first level, read only. A null card
    /// empties the panel (`ShowContent` false).
    void Initialize(Rebuild _controller, CardPartContainer* _card, bool fromShop = false, const std::string& ID = {});
    /// The panel's upgrade button: does nothing in shop mode, at the last level or with anything
    /// missing, except that a price missing alone opens the currency's alert.
    void UpgradeLevel();
    void UpdateParametersItems(bool fromShop);
    void UpdateDialog();

    /// The card shown: the profile's card of `cardId`, or the shop's copy; null when none.
    DataModel::CarCardData* cardData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpgradeCard(DataModel::Constants::ResourceItem price);
    engine::Routine CurrencyFlight(DataModel::Constants::ResourceItem price);
    engine::Routine ExperienceFlight(int amount);
    void OnResourcesChanged(Events::Event&);
    void Exp();

    Rebuild controller_;
    std::optional<DataModel::CarCardData> shopCard_;
    bool hasCard_ = false;
};
