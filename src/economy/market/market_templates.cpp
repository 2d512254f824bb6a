/** @file market_templates.cpp Factories of the market's trees. */
#include "economy/market/market_context.h"
#include "economy/market/market_templates.h"

#include <memory>
#include <string>

#include "core/event_manager.h"
#include "economy/bank_item_info_controller.h"
#include "economy/market/ads_reward_bank_item_controller.h"
#include "economy/market/bank_item_info_market_controller.h"
#include "economy/market/bank_item_title_controller.h"
#include "economy/market/bank_store_manager.h"
#include "economy/market/bank_key_for_gold_controller.h"
#include "economy/market/convert_gold_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/market/market_boosters.h"
#include "economy/market/market_card_item.h"
#include "economy/market/market_cards_controller.h"
#include "economy/market/market_confirm_controller.h"
#include "economy/market/market_crates.h"
#include "economy/market/market_new_car.h"
#include "economy/market/market_promo_code_controller.h"
#include "economy/market/special_offer_info.h"
#include "economy/market/starter_pack_controller.h"
#include "economy/market/starter_pack_dialog.h"
#include "economy/market_controller.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace MarketTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the market: its dialog, sections, tiles, offers and pop-ups. A
// factory prepares the bare root with sb::Root, adds the controller components, creates the child
// panels, labels and buttons, and stores handles to them in the controllers' public fields. Clicks
// travel the other way, through listeners that are given a handle to the component. A field that
// is not assigned here stays unbound, so a new label needs both its child and its assignment. The
// factories are local to this file, and Register is what ties them to the template names by which
// they can be built.
engine::Handle<ui::Text> Label(GameObject& parent, const std::string& name, const std::string& text = "") {
    return ui::AddLabel(parent, name, text).GetHandle<ui::Text>();
}

// Returns the object rather than the text, because a marker is switched on and off as a whole and
// its localized wording is set once, here.
engine::Handle<GameObject> Marker(GameObject& parent, const std::string& name, const std::string& key) {
    GameObject& marker = sb::LocalizedLabel(parent, name, key).gameObject();
    return marker.GetHandle();
}

// --- tiles --------------------------------------------------------------------------------------

void CardItem(GameObject& root) {
    sb::Root(root);
    auto& item = root.AddComponent<MarketCardItem>();
    // The listener below gets this handle instead of a reference to the component, so that it does
    // not depend on the tile still existing when a click comes in.
    const auto self = item.GetHandle<MarketCardItem>();
    ui::Button& button = ui::AddButton(root, "Tile", "");
    button.onClick.AddListener(sb::Call(self, [](MarketCardItem& t) { t.OnClick(); }));
    // The button is made with an empty caption, and its own label serves as the tile's title; no
    // separate title child exists.
    item.title = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
    item.card = ui::AddPanel(root, "Card").GetHandle();
    // The group and the label inside it are bound separately, so the whole amount can be hidden
    // without touching its text. The price below follows the same pattern.
    GameObject& amount = ui::AddPanel(root, "Amount");
    item.amountGroup = amount.GetHandle();
    item.amountLabel = Label(amount, "Value");
    GameObject& price = ui::AddPanel(root, "Price");
    item.priceGroup = price.GetHandle();
    item.priceLabel = Label(price, "Value");
    item.oldPriceLabel = Label(price, "Old");
    item.freeGroup = Marker(root, "Free", "free");
    item.soldMark = Marker(root, "Sold", "sold");
    item.lock = Marker(root, "Lock", "locked");
    // Has a lock caption of its own beside the timer, apart from the tile's "Lock" marker, so the
    // two can be shown independently.
    GameObject& cooldown = ui::AddPanel(root, "Cooldown");
    item.cooldown = cooldown.GetHandle();
    sb::LocalizedLabel(cooldown, "Lock", "locked");
    item.timerLabel = Label(cooldown, "Timer");
    cooldown.SetActive(false);
    // These marks start hidden like the cooldown panel, so a tile that has not been filled yet
    // does not read as free, sold and locked at once. The loop takes addresses because the handles
    // are fields of the item.
    for (const auto* group : {&item.freeGroup, &item.soldMark, &item.lock}) group->Get()->SetActive(false);
}

// Adds a ResourcePriceContainer but hands it back as a ResourceContainer handle, the type in which
// the offer panels keep their items. Offers, the key seller and the video reward all get their
// views from here.
engine::Handle<ResourceContainer> ResourceView(GameObject& parent, const std::string& name) {
    GameObject& holder = ui::AddPanel(parent, name);
    auto& view = holder.AddComponent<ResourcePriceContainer>();
    view.title = Label(holder, "Title");
    view.amount = Label(holder, "Amount");
    return view.GetHandle<ResourceContainer>();
}

// --- offers -------------------------------------------------------------------------------------

template <typename Info>
StarterPackController& OfferView(GameObject& root) {
    // The info component goes on before the controller because StarterPackController::Awake
    // searches this same object for it. Info decides only which background form is used; the rest
    // of the tree is the same for card and dialog.
    auto& info = root.AddComponent<Info>();
    auto& pack = root.AddComponent<StarterPackController>();
    pack.title = Label(root, "Title");
    pack.timer = Label(root, "Timer");
    // The count comes from the info's own array, so the views and the slots cannot drift apart.
    // Names are one-based: slot 0 gets the child "Item1" and slot 2 gets "Item3".
    for (std::size_t i = 0; i < info.items.size(); ++i) info.items[i] = ResourceView(root, "Item" + std::to_string(i + 1));
    GameObject& value = ui::AddPanel(root, "Value");
    sb::LocalizedLabel(value, "Caption", "offer_value");
    // The old price sits inside the "Value" panel next to its caption, while the price to pay is a
    // direct child of the root.
    pack.oldPrice = Label(value, "Amount");
    pack.price = Label(root, "Price");
    return pack;
}

// The offer as it stands in the market. The controller is on the root itself, and the button calls
// its OnBuy directly, with no dialog in between.
void OfferCard(GameObject& root) {
    sb::Root(root);
    auto& pack = OfferView<SpecialOfferInfoMarket>(root);
    const auto self = pack.GetHandle<StarterPackController>();
    sb::Button(root, "BuyOffer", "buy", sb::Call(self, [](StarterPackController& p) { p.OnBuy(); }));
}

// The same offer as a pop-up, with the dialog component on the root and the offer's components one
// level down on the content panel.
void OfferDialog(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<StarterPackDialog>();
    const auto self = dialog.GetHandle<StarterPackDialog>();
    ui::AddBlocker(root);
    GameObject& content = ui::AddPanel(root, "Content");
    dialog.content = content.GetHandle();
    // The content must stay below the object that carries StarterPackDialog: the controller's
    // Awake starts at its parent and climbs until it finds that dialog, which it closes after a
    // sale. The handle kept here lets SpecialOfferLauncher reach the controller and initialize it.
    dialog.StarterPack = OfferView<SpecialOfferInfoDialog>(content).GetHandle<StarterPackController>();
    // Both buttons call the dialog and not the offer controller, unlike the button of the market
    // card.
    sb::Button(content, "Buy", "buy", sb::Call(self, [](StarterPackDialog& d) { d.Buy(); }));
    sb::Button(content, "Close", "close", sb::Call(self, [](StarterPackDialog& d) { d.CloseWithAnimation(); }));
}

// --- sections -----------------------------------------------------------------------------------

void CardsSection(GameObject& root) {
    // Holds three independent parts: the card tiles on the root, and the boosters and the new car
    // on panels with controllers of their own.
    sb::Root(root);
    sb::LocalizedLabel(root, "Header", "market_cards");
    auto& cards = root.AddComponent<MarketCardsController>();
    cards.newMarker = Marker(root, "New", "new");
    cards.timerLabel = Label(root, "Refresh");
    // Only the empty parent is made here; no tiles are built along with the section. The boosters
    // below get a parent of their own in the same way, so the two sets of tiles do not mix.
    cards.tileParent = ui::AddPanel(root, "Tiles").GetHandle();

    GameObject& boosters = ui::AddPanel(root, "Boosters");
    sb::LocalizedLabel(boosters, "Header", "market_boosters");
    boosters.AddComponent<MarketBoosters>().tileParent = ui::AddPanel(boosters, "Tiles").GetHandle();

    GameObject& car = ui::AddPanel(root, "NewCar");
    auto& offer = car.AddComponent<MarketNewCar>();
    const auto self = offer.GetHandle<MarketNewCar>();
    sb::LocalizedLabel(car, "Header", "market_new_car");
    offer.newMarker = Marker(car, "New", "new");
    offer.nameLabel = Label(car, "Name");
    offer.rarityLabel = Label(car, "Rarity");
    offer.priceLabel = Label(car, "Price");
    offer.oldPriceLabel = Label(car, "Old");
    offer.timerLabel = Label(car, "Timer");
    offer.soldMark = Marker(car, "Sold", "sold");
    // The mark is hidden through the handle just stored, which can be read without a check because
    // the object was created one line earlier.
    offer.soldMark.Get()->SetActive(false);
    // The button's object is kept, not the button component, so that the controller can hide it
    // entirely.
    offer.buyButton = sb::Button(car, "BuyCar", "buy", sb::Call(self, [](MarketNewCar& c) { c.OnBuyHandler(); })).gameObject().GetHandle();
}

// One controller on the root serves all four crate tiles; a tile has no component of its own and
// is known only by its slot number.
void CratesSection(GameObject& root) {
    sb::Root(root);
    sb::LocalizedLabel(root, "Header", "market_crates");
    auto& crates = root.AddComponent<MarketCrates>();
    const auto self = crates.GetHandle<MarketCrates>();
    // The order here decides what a tile buys, since the same index selects the handler, title,
    // league and price. Slot 1, for example, is the child "Crate2" and calls BuyGoldCrate.
    // Reordering this table alone would put a purchase under another crate's labels.
    void (MarketCrates::*handlers[4])() = {&MarketCrates::BuyFirstCrate, &MarketCrates::BuyGoldCrate,
                                           &MarketCrates::BuyMagicCrate, &MarketCrates::BuyGiantCrate};
    for (std::size_t slot = 0; slot < 4; ++slot) {
        GameObject& tile = ui::AddPanel(root, std::string("Crate") + std::to_string(slot + 1));
        ui::Button& button = ui::AddButton(tile, "Open", "");
        // Copied out of the local array so that the listener owns its value; the array is gone
        // once the section is built, long before a click.
        const auto handler = handlers[slot];
        // The handle is tested on each click, so the member pointer is not called on a component
        // that no longer exists.
        button.onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
        crates.titles[slot] = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
        crates.leagues[slot] = Label(tile, "League");
        crates.prices[slot] = Label(tile, "Price");
    }
}

// Here, unlike in the crates section, every bank tile has its own controller, and the key and
// video offers below have theirs.
void GoldSection(GameObject& root) {
    sb::Root(root);
    root.AddComponent<BankItemTitleController>().titleLabel = Label(root, "Header");
    for (int i = 1; i <= 6; ++i) {
        GameObject& tile = ui::AddPanel(root, "Bank" + std::to_string(i));
        auto& bank = tile.AddComponent<BankItemInfoController>();
        // The tile's number is also the end of its item id: the third pass makes "Bank3" with
        // "bankitem_gold_3". Raising the loop's limit therefore needs bank items with the matching
        // ids.
        bank.bankItemId = "bankitem_gold_" + std::to_string(i);
        bank.TitleField = Label(tile, "Title");
        bank.AmountField = Label(tile, "Amount");
        bank.PriceField = Label(tile, "Price");
        bank.PriceOldField = Label(tile, "PriceOld");
        GameObject& sale = ui::AddLabel(tile, "SaleCorner", "Sale").gameObject();
        // The corner starts hidden, and its handle is passed on so that the controller can show it
        // for a discounted item.
        sale.SetActive(false);
        bank.SaleCorner = sale.GetHandle();
        // Declared inside the loop, so the listeners of each tile hold the handle of that tile's
        // own controller.
        const auto tileSelf = bank.GetHandle<BankItemInfoController>();
        sb::Button(tile, "Buy", "buy", sb::Call(tileSelf, [](BankItemInfoController& b) { b.Buy(); }));
        sb::Button(tile, "Contents", "contents", sb::Call(tileSelf, [](BankItemInfoController& b) {
            UiController* ui = UiController::InstanceIfAny();
            // The config is tested before the dialog is opened, so an item without one does not
            // bring up an empty pop-up. ShowDialog's result is tested as well, and only a dialog
            // that did open is filled.
            auto* info = ui && b.Config() ? ui->ShowDialog<BankItemInfoMarketController>(BankItemInfoMarketController::kName) : nullptr;
            if (info) info->Initialize(*b.Config(), b.Config()->priceDefault);
        }));
    }
    GameObject& key = ui::AddPanel(root, "KeyForGold");
    auto& seller = key.AddComponent<BankKeyForGoldController>();
    seller.mainItem = ResourceView(key, "Goods");
    const auto keySelf = seller.GetHandle<BankKeyForGoldController>();
    // The caption is a literal, and the seller is given no handle to this button's label.
    ui::AddButton(key, "BuyKey", "15 gold").onClick.AddListener(sb::Call(keySelf, [](BankKeyForGoldController& c) { c.OnClick(); }));

    GameObject& video = ui::AddPanel(root, "GoldForVideo");
    auto& ads = video.AddComponent<AdsRewardBankItemController>();
    ads.reward = ResourceView(video, "Reward");
    const auto adsSelf = ads.GetHandle<AdsRewardBankItemController>();
    sb::Button(video, "Watch", "watch_ad_reward_button", sb::Call(adsSelf, [](AdsRewardBankItemController& c) { c.WatchAdsForReward(); }));
}

// Exchanges gold for silver in three packs, and carries the free silver and promo code entries at
// its foot.
void ConvertSection(GameObject& root) {
    sb::Root(root);
    sb::LocalizedLabel(root, "Header", "silver");
    auto& convert = root.AddComponent<ConvertGoldController>();
    const auto self = convert.GetHandle<ConvertGoldController>();
    // The index stays zero-based for the arrays and for BuyHandler, while the names count from
    // one: pack 2 fills silverAmounts[2], is called "BuyPack3" and buys with BuyHandler(2). The
    // lambda copies the index because the loop variable is gone by the time of a click.
    for (int pack = 0; pack < 3; ++pack) {
        GameObject& tile = ui::AddPanel(root, "Pack" + std::to_string(pack + 1));
        convert.silverAmounts[static_cast<std::size_t>(pack)] = Label(tile, "Silver");
        convert.goldAmounts[static_cast<std::size_t>(pack)] = Label(tile, "Gold");
        ui::AddButton(tile, "BuyPack" + std::to_string(pack + 1), "Pack " + std::to_string(pack + 1))
            .onClick.AddListener(sb::Call(self, [pack](ConvertGoldController& c) { c.BuyHandler(pack); }));
    }
    ui::Button& free = sb::Button(root, "FreeSilver", "free_silver", sb::Call(self, [](ConvertGoldController& c) { c.OnShowRewardVideoBtnHandler(); }));
    // Kept as a Button handle and not as an object, which gives the controller access to the
    // button's own state as well as to its object.
    convert.freeSilverButton = free.GetHandle<ui::Button>();
    GameObject& cover = ui::AddPanel(root, "AdsDisablePanel");
    // The cover and the timeout label both start hidden, leaving the free silver button usable
    // until the controller changes that.
    cover.SetActive(false);
    convert.AdsDisablePanel = cover.GetHandle();
    convert.AdsTimeout = Label(root, "AdsTimeout");
    convert.AdsTimeout.Get()->gameObject().SetActive(false);

    GameObject& code = ui::AddPanel(root, "Promo");
    auto& promo = code.AddComponent<MarketPromoCodeController>();
    const auto promoSelf = promo.GetHandle<MarketPromoCodeController>();
    // The listener is written out because it must pass on the typed text; it tests the handle
    // itself before using it.
    ui::AddInputField(code, "Code", "Code").onEndEdit.AddListener([promoSelf](const std::string& text) {
        if (promoSelf) promoSelf.Get()->CodeTextEditEnded(text);
    });
}

// --- dialogs ------------------------------------------------------------------------------------

void Market(GameObject& root) {
    // Builds only the frame of the market: the section templates are separate and none of them is
    // created here. The controller receives the scroll view to work with.
    sb::Root(root);
    auto& market = root.AddComponent<MarketController>();
    const auto self = market.GetHandle<MarketController>();
    // The terminal's market has no tab bar: the context's marks stay unbound.
    root.AddComponent<MarketContext>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "nav_market");
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Market");
    scroll.horizontal = false;
    scroll.vertical = true;
    auto* rect = scroll.gameObject().GetComponent<ui::RectTransform>();
    // With both anchors on the centre point, the offsets alone give the size: 1000 wide, from -500
    // to 500, and exactly kSectionHeight high. The height is tied to the controller's constant so
    // that the window shows one section's height even if that value changes.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->offsetMin = {-500, -MarketController::kSectionHeight / 2};
    rect->offsetMax = {500, MarketController::kSectionHeight / 2};
    market.scrollView = scroll.GetHandle<ui::ScrollRect>();
    ui::Button& refresh = ui::AddButton(root, "RefreshMarket", "Refresh market");
    refresh.onClick.AddListener(sb::Call(self, [](MarketController& m) { m.RefreshDebug(); }));
    // Always built but hidden; the controller gets the object's handle and can bring the button up
    // for debugging.
    refresh.gameObject().SetActive(false);
    market.debugButtonRefresh = refresh.gameObject().GetHandle();
    sb::Button(root, "Close", "close", sb::Call(self, [](MarketController& m) {
        // The market closes its own side first, and only then does the event tell the navigation
        // panel's listeners to close the current entry.
        m.OnClickCloseAll();
        EventManager::DispatchEvent("NAVIGATION_PANEL_CLOSE_CURRENT");
    }));
}

// One dialog serves cards and crates alike: the amount group and the crate group are separate
// objects, so the controller can show the one that fits the goods.
void Confirmation(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<MarketConfirmController>();
    const auto self = dialog.GetHandle<MarketConfirmController>();
    ui::AddBlocker(root);
    dialog.header = Label(root, "Header");
    dialog.kindLabel = Label(root, "Kind");
    dialog.card = ui::AddPanel(root, "Card").GetHandle();
    GameObject& amount = ui::AddPanel(root, "Amount");
    dialog.amountGroup = amount.GetHandle();
    dialog.amountLabel = Label(amount, "Value");
    dialog.descLabel = Label(root, "Description");
    GameObject& crate = ui::AddPanel(root, "Crate");
    dialog.crateGroup = crate.GetHandle();
    GameObject& silver = ui::AddPanel(crate, "Silver");
    sb::LocalizedLabel(silver, "Caption", "silver");
    dialog.silverLabel = Label(silver, "Value");
    GameObject& cards = ui::AddPanel(crate, "Cards");
    sb::LocalizedLabel(cards, "Caption", "cards");
    dialog.cardsLabel = Label(cards, "Value");
    // An empty parent for the guarantee rows, which depend on the crate and so are not built with
    // the dialog.
    dialog.guaranteeParent = ui::AddPanel(crate, "Guarantees").GetHandle();
    dialog.guaranteeNote = Marker(crate, "GuaranteeNote", "guaranteed_cards");
    sb::Button(crate, "Chances", "chances", sb::Call(self, [](MarketConfirmController& d) { d.OnClickChanceInfo(); }));
    dialog.priceLabel = Label(root, "Price");
    dialog.oldPriceLabel = Label(root, "OldPrice");
    // Shared by the free and the paid button, so both ways of confirming end in BuyHandler, which
    // has to tell them apart by its own state.
    const auto buy = sb::Call(self, [](MarketConfirmController& d) { d.BuyHandler(); });
    dialog.freeActive = sb::Button(root, "FreeActive", "free", buy).gameObject().GetHandle();
    dialog.buyActive = sb::Button(root, "BuyActive", "buy", buy).gameObject().GetHandle();
    // The inactive twins have an empty callback and are not interactable, so they only display the
    // state. All four buttons are separate objects, and the controller must leave just the fitting
    // one visible.
    ui::Button& freeOff = sb::Button(root, "FreeInactive", "free", [] {});
    freeOff.interactable = false;
    dialog.freeInactive = freeOff.gameObject().GetHandle();
    ui::Button& buyOff = sb::Button(root, "BuyInactive", "buy", [] {});
    buyOff.interactable = false;
    dialog.buyInactive = buyOff.gameObject().GetHandle();
    sb::Button(root, "Close", "close", sb::Call(self, [](MarketConfirmController& d) { d.Close(false); }));
}

// Shows what a bank item contains. It is opened from the "Contents" button of a gold tile, which
// also supplies the item's config and price.
void BankContents(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<BankItemInfoMarketController>();
    const auto self = dialog.GetHandle<BankItemInfoMarketController>();
    ui::AddBlocker(root);
    dialog.title = Label(root, "Title");
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Items");
    // Switching off the vertical axis leaves a list that scrolls sideways; its content object
    // becomes the parent for the item views.
    scroll.vertical = false;
    dialog.scrollView = scroll.GetHandle<ui::ScrollRect>();
    dialog.itemParent = scroll.content;
    ui::Button& buy = ui::AddButton(root, "BuyBankItem", "");
    buy.onClick.AddListener(sb::Call(self, [](BankItemInfoMarketController& d) {
        // The config is read at the click and not when the tree is built, as this factory does not
        // set it. Without a config or a store the click does nothing.
        if (d.bankConfig)
            if (auto* store = BankStoreManager::InstanceIfAny()) store->Buy(d.bankConfig->id);
    }));
    // The button was created without a caption, so its label is handed over for the dialog to
    // write into.
    dialog.buttonLabel = ui::LabelOf(buy.gameObject())->GetHandle<ui::Text>();
    sb::Button(root, "Close", "close", sb::Call(self, [](BankItemInfoMarketController& d) { d.OnClickCloseFalse(); }));
}

// Shows a crate with its league, silver, cards and guarantees. The fields resemble the crate group
// of the confirmation, but belong to another controller, so a change to one layout does not reach
// the other.
void CrateInfo(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<LeagueMarketCrateInfoController>();
    const auto self = dialog.GetHandle<LeagueMarketCrateInfoController>();
    ui::AddBlocker(root);
    dialog.crateTitle = Label(root, "Crate");
    dialog.noteLabel = Label(root, "Note");
    dialog.leagueTitle = Label(root, "League");
    GameObject& silver = ui::AddPanel(root, "Silver");
    sb::LocalizedLabel(silver, "Caption", "silver");
    dialog.silverLabel = Label(silver, "Value");
    GameObject& cards = ui::AddPanel(root, "Cards");
    sb::LocalizedLabel(cards, "Caption", "cards");
    dialog.cardsLabel = Label(cards, "Value");
    dialog.guaranteeParent = ui::AddPanel(root, "Guarantees").GetHandle();
    dialog.guaranteeNote = Marker(root, "GuaranteeNote", "guaranteed_cards");
    sb::Button(root, "Chances", "chances", sb::Call(self, [](LeagueMarketCrateInfoController& d) { d.OnClickChanceInfo(); }));
    // Both opening buttons share this panel, so a crate that is only being looked at can have them
    // hidden with a single handle.
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    dialog.buttons = buttons.GetHandle();
    // The object's handle is what the controller needs, so the button component is fetched back
    // from it to attach the click. The reads are unchecked because the button has only just been
    // created.
    dialog.freeButton = ui::AddButton(buttons, "OpenFree", "").gameObject().GetHandle();
    dialog.freeButton.Get()->GetComponent<ui::Button>()->onClick.AddListener(
        sb::Call(self, [](LeagueMarketCrateInfoController& d) { d.OnClickOpenFree(); }));
    dialog.priceButton = ui::AddButton(buttons, "OpenForGold", "").gameObject().GetHandle();
    dialog.priceButton.Get()->GetComponent<ui::Button>()->onClick.AddListener(
        sb::Call(self, [](LeagueMarketCrateInfoController& d) { d.OnClickOpenForGold(); }));
    sb::Button(root, "Close", "close", sb::Call(self, [](LeagueMarketCrateInfoController& d) { d.OnClickToClose(); }));
}

}  // namespace

// Hands over the factories as functions and calls none of them, so it has to run before the first
// market dialog, section or tile is requested.
void Register() {
    ui::RegisterTemplate(MarketCardItem::kTemplate, CardItem);
    ui::RegisterTemplate(MarketController::kOffer, OfferCard);
    // Dialogs are registered under the "Ui/Dialogs/" prefix but opened by their bare name, as
    // SpecialOfferLauncher does with this one. Sections and tiles use their constant as the whole
    // key.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::STARTER_PACK_DIALOG, OfferDialog);
    ui::RegisterTemplate(MarketController::kCards, CardsSection);
    ui::RegisterTemplate(MarketController::kCrates, CratesSection);
    ui::RegisterTemplate(MarketController::kGold, GoldSection);
    ui::RegisterTemplate(MarketController::kConvert, ConvertSection);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::MARKET, Market);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::MARKET_CONFIRMATION, Confirmation);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::CRATES_MARKET_INFO, CrateInfo);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + BankItemInfoMarketController::kName, BankContents);
}

}  // namespace MarketTemplates
