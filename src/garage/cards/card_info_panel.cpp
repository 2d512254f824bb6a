/** @file card_info_panel.cpp The panel's figures, its upgrade routine and its two flights. */
#include "garage/cards/card_info_panel.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/card_part_container.h"
#include "garage/rules/card_slot_utils.h"
#include "garage/rules/card_utils.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"

// Drives the card information panel: it fills a view model with the figures of one card and runs
// the upgrade with its particle flights. Initialize picks the card, either the player's own record
// or a temporary one for the shop, and cardData then resolves it for the other methods.
// UpgradeLevel checks the conditions and starts UpgradeCard, which pays, has the host rebuild,
// refreshes the figures and plays the flights in turn. Awake has to run before Initialize, since
// it supplies the context they write to.
void CardInfoPanel::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarCardInfoContext>();
    if (!context) context = std::make_shared<CarCardInfoContext>();
}

void CardInfoPanel::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CardInfoPanel::OnResourcesChanged));
}

void CardInfoPanel::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CardInfoPanel::OnResourcesChanged));
}

// A shop card is the panel's private copy; an owned card is searched for by id in the profile on
// each call. The pointer leads into the profile's list, so fetch it again after anything that may
// change the list, and after a yield.
DataModel::CarCardData* CardInfoPanel::cardData() {
    if (!hasCard_) return nullptr;
    if (shopCard_) return &*shopCard_;
    auto* profile = GlobalData::Profile();
    if (!profile) return nullptr;
    for (auto& card : profile->CarUpgradeCards)
        if (card.Id.value_or("") == cardId) return &card;
    return nullptr;
}

void CardInfoPanel::Initialize(Rebuild _controller, CardPartContainer* _card, bool fromShop, const std::string& ID) {
    // Without a card only the content flag changes; the card id and callback of an earlier call
    // stay behind.
    if (!_card) {
        context->ShowContent = false;
        return;
    }
    context->ShowContent = true;
    fromShopCall = fromShop;
    controller_ = std::move(_controller);
    shopCard_.reset();
    if (fromShop) {
        cardId = ID;
    } else {
        const DataModel::CarCardData* shown = _card->cardData();
        cardId = shown ? shown->Id.value_or("") : std::string();
    }
    canInstall = false;
    cardConfig = DataModelUtils::GetCardConfig(cardId);
    if (fromShop) {
        DataModel::CarCardData card;
        card.Id = cardId;
        // The shop record starts at the level derived from the configuration, or at 1 when there
        // is no row or no such level.
        card.Level = cardConfig ? CardUtils::GetCardMetaLevel(cardId, DataModelUtils::GetLevel(*cardConfig)).value_or(1) : 1;
        card.LastLevel = card.Level;
        shopCard_ = card;
    }
    // Must be set before Exp and UpdateParametersItems, because cardData returns null until it is.
    hasCard_ = true;
    context->CanInstall = false;
    context->ByGarage = false;
    context->ByInventory = true;
    if (!fromShop) Exp();
    UpdateParametersItems(fromShop);
    animate = false;
}

void CardInfoPanel::Exp() {
    const DataModel::CarCardData* data = cardData();
    if (data && cardConfig) CardUpgrade::FillExp(*context, *data, *cardConfig);
}

void CardInfoPanel::UpdateParametersItems(bool fromShop) {
    const DataModel::CarCardData* data = cardData();
    if (!data) return;
    // The shop has no upgrade to check, so it passes a default Readiness and returns below before
    // the price event.
    const CardUpgrade::Readiness r = fromShop ? CardUpgrade::Readiness{} : CardUpgrade::Check(*data);
    CardUpgrade::Fill(*context, *data, r, fromShop);
    // True as soon as there are enough cards, even if money or player level is still lacking;
    // UpgradeLevel tells those cases apart.
    context->IsReadyToUpgrade = fromShop || !r.needCards;
    context->CardTitle = cardConfig ? LocalizationManager::Get(cardConfig->name) : cardId;
    if (fromShop) return;
    if (auto price = CardUpgrade::NextPrice(*data)) {
        Events::EventWithData e("UPDATE_CARD_PART_UPGRADE_PRICE", *price);
        EventManager::DispatchEvent(e);
    }
}

void CardInfoPanel::UpdateDialog() {
    Exp();
    UpdateParametersItems(fromShopCall);
}

void CardInfoPanel::UpgradeLevel() {
    DataModel::CarCardData* data = cardData();
    if (!data || animate || fromShopCall || !cardConfig) return;
    // With four entries in cardsPerLevel, a card at level 4 can still take its last step, while
    // one at level 5 is finished.
    if (CardSlotUtils::StoredLevel(*data) > static_cast<int>(cardConfig->cardsPerLevel.size())) return;
    const auto price = CardUpgrade::NextPrice(*data);
    if (!price) return;  // the row has no price for this step (warned at load)
    const auto r = CardUpgrade::Check(*data);
    if (r.ready) {
        // Raised before the routine starts, so that a resource change announced during the payment
        // is ignored by OnResourcesChanged.
        animate = true;
        StartRoutine(UpgradeCard(*price));
    } else if (r.needMoney && !r.needLvl && !r.needCards) {
        DialogUtils::ShowAlertDialogByCurrency(*price);
    }
}

// The price is taken by value because the routine goes on after the local in UpgradeLevel is gone.
engine::Routine CardInfoPanel::UpgradeCard(DataModel::Constants::ResourceItem price) {
    DataModel::CarCardData* data = cardData();
    // Read before Spend receives the record, so the experience belongs to the step being paid for:
    // a card at level 3 uses entry 2 of xpPerLevel. A step past the end of that list grants 0.
    const auto step = data ? static_cast<std::size_t>(CardSlotUtils::StoredLevel(*data) - 1) : 0;
    const int xp = cardConfig && step < cardConfig->xpPerLevel.size() ? cardConfig->xpPerLevel[step] : 0;
    if (!data || !CardUpgrade::Spend(*data, price)) {
        animate = false;
        co_return;
    }
    // The host's rebuild selects the card again, which initialises this panel anew.
    if (controller_) {
        // Runs a copy, because the rebuild can reach Initialize, which replaces controller_ while
        // the call is still in progress.
        Rebuild rebuild = controller_;
        rebuild();
    }
    // Started as a routine of its own, so it runs alongside the pause, whereas the experience
    // flight below is waited for.
    StartRoutine(CurrencyFlight(price));
    co_yield engine::WaitForSeconds(pause);
    // Fetches the card again through cardData; the pointer from the start of the routine may be
    // stale after the rebuild.
    UpdateDialog();
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    co_yield engine::WaitForSeconds(pause);
    co_yield ExperienceFlight(xp);
    animate = false;
}

namespace {

/// A particle of `path` under `parent` flying from `start` to `end` (the parent for a missing end).
ResourceParticleAnimationController* Fly(const std::string& path, engine::GameObject& parent, float time,
                                         engine::GameObject* start, engine::GameObject* end, const std::string& sign,
                                         const std::string& amount, std::function<void()> onArrive) {
    engine::GameObject* object = path.empty() ? nullptr : engine::ui::InstantiateTemplate(path, &parent);
    auto* particle = object ? object->GetComponent<ResourceParticleAnimationController>() : nullptr;
    // Covers an empty path, a template that cannot be made and one without the controller
    // component; in the last case the object already made is destroyed so that it does not stay on
    // screen.
    if (!particle) {
        if (object) engine::Engine::Current().Destroy(*object);
        Console::Warning("[CardInfoPanel] no particle template \"" + path + "\"");
        return nullptr;
    }
    if (auto* text = particle->incrementText.Get()) text->text = sign;
    if (auto* text = particle->amountText.Get()) text->text = amount;
    particle->Initialize(time, start ? start : &parent, end ? end : &parent, std::move(onArrive), false, false);
    return particle;
}

}  // namespace

engine::Routine CardInfoPanel::CurrencyFlight(DataModel::Constants::ResourceItem price) {
    Fly(cuTemplate, gameObject(), cuTime, cuStart.Get(), cuEnd.Get(), "-", std::to_string(price.Amount), {});
    // Lets a frame pass between the launch and the balance events. These are sent even if no
    // particle could be made, so the counters do not depend on the template.
    co_yield nullptr;
    if (price.Id == "silver") EventManager::DispatchEvent("SILVER_UPDATED");
    if (price.Id == "gold") EventManager::DispatchEvent("GOLD_UPDATED");
}

engine::Routine CardInfoPanel::ExperienceFlight(int amount) {
    // The flag is shared with the callback that the particle holds, so it stays valid whichever of
    // the routine and the particle ends first.
    auto arrived = std::make_shared<bool>(false);
    auto arrive = [arrived] {
        *arrived = true;
        EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION");
    };
    // Without a particle the experience lands at once, so the counters still move.
    auto* particle = Fly(xpTemplate, gameObject(), xpTime, xpStart.Get(), xpEnd.Get(), "", std::to_string(amount), arrive);
    if (!particle) arrive();
    // A particle destroyed on the way never arrives: the flight ends with it.
    const auto flying = particle ? particle->GetHandle<ResourceParticleAnimationController>()
                                 : engine::Handle<ResourceParticleAnimationController>{};
    while (!*arrived && flying) co_yield nullptr;
    co_yield engine::WaitForSeconds(0.1f);
}

void CardInfoPanel::OnResourcesChanged(Events::Event&) {
    // ShowContent is tested because the id of an earlier card survives an Initialize without a
    // card, so cardData could still find that one.
    if (animate || !context->ShowContent.Get()) return;
    UpdateParametersItems(fromShopCall);
}
