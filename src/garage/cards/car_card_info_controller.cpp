/** @file car_card_info_controller.cpp The card dialog's figures, its upgrade routine and its install and remove. */
#include "garage/cards/car_card_info_controller.h"

#include <algorithm>

#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_part_container.h"
#include "garage/rules/card_slot_utils.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"

namespace CardUpgrade {

namespace {

// Works out what a card's next step costs and gains, pays for it, and lets the dialog upgrade,
// install or remove the card. The CardUpgrade functions act on the card they are given; the
// controller finds that card in the profile by id. Step tables are read at the stored level minus
// 1, so a level one past the end of a table has no step left. An upgrade goes from UpgradeLevel
// through NextPrice and Check to UpgradeCard, where Spend changes the profile while animate locks
// the dialog.
engine::ui::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

Readiness Check(const DataModel::CarCardData& card) {
    Readiness r;
    // The stored level is put into a local copy, so checking readiness does not alter the caller's
    // card.
    DataModel::CarCardDataBase read = card;
    read.Level = CardSlotUtils::StoredLevel(card);
    r.ready = DataModelUtils::IsReadyToUpgrade(read, r.needMoney, r.needLvl, r.needCards);
    return r;
}

// Level 1 reads entry 0, so the stored level must be at least 1. With four prices, level 4 reads
// the last one and level 5 has none.
std::optional<DataModel::Constants::ResourceItem> NextPrice(const DataModel::CarCardData& card) {
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(card.Id.value_or(""));
    const int level = CardSlotUtils::StoredLevel(card);
    if (!row || level > static_cast<int>(row->pricePerLevel.size())) return std::nullopt;
    // A price that does not read sells no level.
    return ConfigurationsUtils::ParseSalePrice(row->pricePerLevel[static_cast<std::size_t>(level - 1)],
                                               "the next level of the card \"" + card.Id.value_or("") + "\"");
}

void FillExp(CarCardInfoContext& context, const DataModel::CarCardData& card, const CarUpgradeCardsConfig& row) {
    const int level = CardSlotUtils::StoredLevel(card);
    if (level > static_cast<int>(row.cardsPerLevel.size())) return;
    // The experience table is checked separately because it may be shorter than the card table;
    // Exp then keeps its earlier text.
    if (level - 1 < static_cast<int>(row.xpPerLevel.size()))
        context.Exp = std::to_string(row.xpPerLevel[static_cast<std::size_t>(level - 1)]);
}

// Rebuilds the gain rows from scratch on each call. A card without a configuration row ends up
// with no items, while the other properties keep their values.
void Fill(CarCardInfoContext& context, const DataModel::CarCardData& card, const Readiness& r, bool shop) {
    context.Items.clear();
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(card.Id.value_or(""));
    if (!row) return;
    const int level = shop ? 1 : CardSlotUtils::StoredLevel(card);
    const int n = static_cast<int>(row->cardsPerLevel.size());
    // Reading the next multiplier at the last step needs one entry more than cardsPerLevel has. An
    // index outside the table yields 0 instead of reading past it.
    auto mult = [&](int index) {
        return index >= 0 && index < static_cast<int>(row->multPerLevel.size())
                   ? row->multPerLevel[static_cast<std::size_t>(index)]
                   : 0.0f;
    };
    const float curr = mult(level - 1);
    // With four steps, level 4 takes its current multiplier from entry 3 and its next from entry
    // 4; level 5 still has a current one but no next.
    float next = level <= n ? mult(level) : 0.0f;
    // While duplicates are lacking, the next gain is hidden even though a further level exists.
    if (r.needCards || shop) next = 0;
    if (!shop) {
        context.IsNotMaxLvl = level <= n;
        // The three shortage flags exclude one another, with level first, then cards, then money.
        // A card short of both cards and money reports only the cards.
        context.NotEnoughtLvlToUpgrade = r.needLvl;
        context.NotEnoughtCardsToUpgrade = r.needCards && !r.needLvl;
        context.NotEnoughMoneyToUpgrade = r.needMoney && !r.needLvl && !r.needCards;
    }
    const std::pair<const char*, float> gains[] = {
        {"card_power", static_cast<float>(row->power)},       {"card_nitro_power", static_cast<float>(row->nitroPower)},
        {"card_weight", static_cast<float>(row->weight)},     {"card_grip", row->grip},
        {"card_gearbox", row->gearboxTime},                   {"card_control", row->control},
        {"card_max_speed", static_cast<float>(row->maxSpeed)}, {"card_max_nitro_time", row->maxNitroTime},
        {"card_nitro_restore", row->nitroRestoreSpeed},       {"card_collision", row->collision}};
    std::string text;
    for (const auto& [key, value] : gains) {
        // Only the parameters this card raises get a row; zero and negative values are left out.
        if (value <= 0) continue;
        auto item = std::make_shared<ParameterProgressItemContext>(key, value, curr, next);
        text += (text.empty() ? "" : "\n") + item->Parameter.Get() + " " + item->Value.Get();
        context.Items.push_back(std::move(item));
    }
    context.ItemsText = text;
    // The rarity in the resource row wins, and the card row's own is used only when there is no
    // resource row. Spend picks the rarity for its quests the same way.
    const ResourceConfig* res = CardFields::Resource(row->id);
    const std::string rarity = res ? res->rarity : row->rarity;
    context.Rarity = LocalizationManager::Get(rarity);
    context.RarityColor = FromColor32(RarityUtils::GetRarityColor(rarity));
}

// Does not compare the balance with the price, so the caller has to run Check first, as
// UpgradeLevel does.
bool Spend(DataModel::CarCardData& card, const DataModel::Constants::ResourceItem& price) {
    auto& user = GlobalData::UserProfile;
    const std::string id = card.Id.value_or("");
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(id);
    if (!user || !row) return false;
    const int level = CardSlotUtils::StoredLevel(card);
    const auto step = static_cast<std::size_t>(level - 1);
    // All three tables are checked before anything is removed, so a short one cannot leave the
    // step half paid. Level 3 uses entry 2 of each and needs at least three entries.
    if (row->cardsPerLevel.size() <= step || row->pricePerLevel.size() <= step || row->xpPerLevel.size() <= step) {
        Console::Warning("[CardUpgrade] the card \"" + id + "\" has no step " + std::to_string(level) + ": nothing spent");
        return false;
    }
    UserProfileExtensions::RemoveResource(*user, id, row->cardsPerLevel[step], "na", "na");
    UserProfileExtensions::RemoveResource(*user, price, "na", "na");
    UserProfileExtensions::AddResource(*user, "xp", row->xpPerLevel[step], "na", "na");
    card.Level = level + 1;
    // CarCardSlotContext::Update skips cards that list the active car's model, so emptying the
    // list lets the upgraded card be offered again.
    card.CarModels.clear();
    const ResourceConfig* res = CardFields::Resource(id);
    const std::string type = res ? res->type : std::string("ucard");
    auto& profile = *user->UserProfileData;
    // One upgrade counts towards three kinds of quest: by brand, by type with rarity, and by type
    // with any rarity.
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "upgrade", {"brand", row->brand}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "upgrade", {type, res ? res->rarity : row->rarity}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "upgrade", {type, "any"}, 1);
    EventManager::DispatchEvent("SAVE_GAME");
    return true;
}

}  // namespace CardUpgrade

void CarCardInfoController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarCardInfoContext>();
    // A fresh context stands in when the object supplies none, because the methods below use it
    // without a null check.
    if (!context) context = std::make_shared<CarCardInfoContext>();
}

void CarCardInfoController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CarCardInfoController::OnResourcesChanged));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarCardInfoController::OnCloseAll));
    EventManager::AddEventListener("TUTORIAL_PART_UPGRADE",
                                   Events::EventHandler::Bind(this, &CarCardInfoController::OnTutorialUpgrade));
}

// Must remove the same three handlers that OnEnable adds, since they are bound to this object and
// would otherwise still be called while the dialog is disabled.
void CarCardInfoController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CarCardInfoController::OnResourcesChanged));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &CarCardInfoController::OnCloseAll));
    EventManager::RemoveEventListener("TUTORIAL_PART_UPGRADE",
                                      Events::EventHandler::Bind(this, &CarCardInfoController::OnTutorialUpgrade));
}

// The result points into the profile's own vector, which may move its elements when it changes
// size. Look the card up again for each use instead of keeping the pointer.
DataModel::CarCardData* CarCardInfoController::cardData() {
    auto* profile = GlobalData::Profile();
    if (!profile) return nullptr;
    for (auto& card : profile->CarUpgradeCards)
        if (card.Id.value_or("") == cardId) return &card;
    return nullptr;
}

void CarCardInfoController::Initialize(const std::string& _cardId, bool _canInstall, bool _byGarage) {
    cardId = _cardId;
    canInstall = _canInstall;
    if (auto* card = cardObject.Get()) card->UpdateWith(_cardId);
    // Has to be set before InstalledOnActiveCar and Exp run, since both read cardConfig.
    cardConfig = DataModelUtils::GetCardConfig(_cardId);
    context->CanInstall = _canInstall;
    context->CanRemove = !_canInstall && InstalledOnActiveCar();
    context->ByGarage = _byGarage;
    context->ByInventory = !_byGarage;
    context->CardTitle = cardConfig ? LocalizationManager::Get(cardConfig->name) : _cardId;
    Exp();
    UpdateParametersItems();
    // A lock still set from earlier would make UpgradeLevel and Close ignore the player.
    animate = false;
}

void CarCardInfoController::Exp() {
    const DataModel::CarCardData* data = cardData();
    if (data && cardConfig) CardUpgrade::FillExp(*context, *data, *cardConfig);
}

void CarCardInfoController::UpdateParametersItems() {
    const DataModel::CarCardData* data = cardData();
    if (!data) return;
    const auto r = CardUpgrade::Check(*data);
    CardUpgrade::Fill(*context, *data, r, false);
    context->IsReadyToUpgrade = r.ready;
    // The price is passed on by event, not through the context. With no next step, no event is
    // sent.
    if (auto price = CardUpgrade::NextPrice(*data)) {
        Events::EventWithData e("UPDATE_CARD_PART_UPGRADE_PRICE", *price);
        EventManager::DispatchEvent(e);
    }
}

void CarCardInfoController::UpdateDialog() {
    if (auto* card = cardObject.Get()) card->UpdateProperties(false);
    Exp();
    UpdateParametersItems();
}

void CarCardInfoController::UpgradeLevel() {
    DataModel::CarCardData* data = cardData();
    if (!data || animate || !cardConfig) return;
    const auto price = CardUpgrade::NextPrice(*data);
    if (!price) return;  // the last level
    const auto r = CardUpgrade::Check(*data);
    // A shortage of money opens the currency alert. Lacking only the level or the duplicates does
    // nothing here, as the context flags already show it.
    if (r.ready) {
        // Set before the routine starts, so a second click cannot pay twice and resource events
        // raised during the spending do not refresh a half-changed card.
        animate = true;
        StartRoutine(UpgradeCard(*price));
    } else if (r.needMoney) {
        DialogUtils::ShowAlertDialogByCurrency(*price);
    }
}

// The price is taken by value because a coroutine can outlive the local variable of the method
// that started it.
engine::Routine CarCardInfoController::UpgradeCard(DataModel::Constants::ResourceItem price) {
    DataModel::CarCardData* data = cardData();
    if (!data || !CardUpgrade::Spend(*data, price)) {
        // Without this reset a failed spend would leave the dialog locked, unable to close.
        animate = false;
        co_return;
    }
    if (price.Id == "silver") EventManager::DispatchEvent("SILVER_UPDATED");
    if (price.Id == "gold") EventManager::DispatchEvent("GOLD_UPDATED");
    // Refreshes explicitly, since OnResourcesChanged does nothing while animate is set.
    UpdateDialog();
    // Must come before the final Close, which would return at once if the lock were still on.
    animate = false;
    // Hands control back once between the refresh and the closing, so the new level can be seen.
    co_yield nullptr;
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EventManager::DispatchEvent("CARD_UPGRADE");
    Close(true);
}

void CarCardInfoController::InstallInSlot(bool install) {
    if (!GlobalData::UserProfile || !cardConfig) return;
    auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    if (!car) return;
    const int slot = CarUpgradeCardsConfig::GetSlotIndex(cardConfig->type);
    // The slot holds only a card id. Installing overwrites the id that was there, removing clears
    // it, and the profile's list of cards is untouched in both cases.
    auto& element = car->UpgradeCards[static_cast<std::size_t>(slot)];
    if (install) {
        element = cardId;
    } else {
        element.reset();
    }
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    Close(true);
}

void CarCardInfoController::InstallHandler() {
    if (context->CanInstall.Get()) InstallInSlot(true);
}

void CarCardInfoController::UnistallHandler() {
    if (context->CanRemove.Get()) InstallInSlot(false);
}

bool CarCardInfoController::InstalledOnActiveCar() const {
    if (!GlobalData::UserProfile || !cardConfig) return false;
    const auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    const int slot = CarUpgradeCardsConfig::GetSlotIndex(cardConfig->type);
    // The slot index is checked at both ends before it is used. An empty slot holds no value and
    // so never equals cardId.
    return car && slot >= 0 && static_cast<std::size_t>(slot) < car->UpgradeCards.size() &&
           car->UpgradeCards[static_cast<std::size_t>(slot)] == cardId;
}

void CarCardInfoController::Close(const std::any& _result) {
    if (animate) return;
    DialogController::Close(_result);
}

void CarCardInfoController::OnResourcesChanged(Events::Event&) {
    // UpgradeCard refreshes the dialog itself once the whole step is applied.
    if (animate) return;
    if (auto* card = cardObject.Get()) card->UpdateProperties(false);
    UpdateParametersItems();
}

void CarCardInfoController::OnCloseAll(Events::Event&) { Close(false); }

// Takes the same path as a normal upgrade, so the tutorial is held to the same checks for price,
// level and cards.
void CarCardInfoController::OnTutorialUpgrade(Events::Event&) { UpgradeLevel(); }
