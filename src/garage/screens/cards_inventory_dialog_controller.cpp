/** @file cards_inventory_dialog_controller.cpp Building the card sections over frames, selecting a card, and home. */
#include "garage/screens/cards_inventory_dialog_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_info_panel.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/lists/selectable_item_container.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using engine::ui::ChildrenHeight;
using engine::ui::HeightOf;
using engine::ui::SetHeight;

// A section whose block is missing or already destroyed is skipped, so callers need no check of
// their own.
void Show(const CardsInventoryDialogController::Section& section, bool on) {
    if (auto* block = section.block.Get()) block->gameObject().SetActive(on);
}

// A card without a config row gives an empty id.
std::string IdOf(const CardPartContainer& card) { return card.cardConfig ? card.cardConfig->id : std::string(); }

// Gives 0 both without a configuration and for a brand that has no row, so such cards sort ahead
// of brands with a positive index.
int BrandIndex(const std::string& brand) {
    const auto& config = GlobalData::Configurations;
    if (config)
        for (const auto& row : config->Brands)
            if (row.id == brand) return row.sortIndex;
    return 0;
}

}  // namespace

void CardsInventoryDialogController::Start() { StartRoutine(RefreshInventory()); }

// The listener follows the enabled state: OnDisable removes the same binding, so the two must name
// the same event and method.
void CardsInventoryDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &CardsInventoryDialogController::OnCloseAllDialogs));
}

void CardsInventoryDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &CardsInventoryDialogController::OnCloseAllDialogs));
    // Tiles can outlive the disabled dialog, so their callbacks are dropped here. Handles of
    // destroyed tiles come back null and are passed over.
    for (const auto& handle : allItems)
        if (auto* item = handle.Get()) item->OnSelected = nullptr;
}

void CardsInventoryDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// A running build is stopped first, because two builds at once would both append to `allItems` and
// fill the same sections. The new run clears whatever the stopped one had made.
void CardsInventoryDialogController::UpdateInventory() {
    StopAllRoutines();
    StartRoutine(RefreshInventory());
}

void CardsInventoryDialogController::ClearItems() {
    for (const auto& handle : allItems)
        if (auto* item = handle.Get()) {
            // The callback goes before the object, so a tile on its way out cannot select a card
            // in the dialog.
            item->OnSelected = nullptr;
            engine::Engine::Current().Destroy(item->gameObject());
        }
    allItems.clear();
}

// Reached through the `OnSelected` callback that CreateCards puts on each tile, both for a press
// and for the reselection during a rebuild.
void CardsInventoryDialogController::SelectCard(SelectableItemContainer& item) {
    auto* card = item.gameObject().GetComponentInChildren<CardPartContainer>();
    if (!card) return;
    // Remembered by id and not by tile, since a rebuild destroys the tiles. CreateCards compares
    // new tiles with this id.
    selectedUpgradedCard = IdOf(*card);
    // The panel keeps the callback, so it captures a handle and does nothing once the dialog is
    // gone.
    const auto self = GetHandle<CardsInventoryDialogController>();
    if (auto* panel = infoPanel.Get())
        panel->Initialize([self] {
            if (auto* dialog = self.Get()) dialog->UpdateInventory();
        }, card, false);
}

// Works in two passes: the first sorts the owned cards into seven lists, the second fills and
// measures one section after another across frames.
engine::Routine CardsInventoryDialogController::RefreshInventory() {
    // Stays true over all the yields. A restart sets it again, so it turns false only when a run
    // reaches its end.
    building_ = true;
    ClearItems();
    // The order is shared with `lists` and `kTypes`: index 0 is the ready section and type t
    // belongs to index t + 1. A new type has to be added at the same place in each of them.
    Section* sections[] = {&upgrade, &engine, &nitro, &gearbox, &tyre, &steering, &special};
    for (Section* section : sections) Show(*section, false);
    // The old tiles are gone, so the panel holds no card until a tile is selected again.
    if (auto* panel = infoPanel.Get()) panel->Initialize(nullptr, nullptr);

    const auto& user = GlobalData::UserProfile;
    std::vector<DataModel::CarCardData*> lists[7];
    static const char* const kTypes[] = {"engine", "nitro", "gearbox", "tyre", "steering", "special"};
    if (user && user->UserProfileData)
        for (auto& card : user->UserProfileData->CarUpgradeCards) {
            // Cards without an id or a configuration row are dropped here. CreateCards relies on
            // this when it dereferences `Id` in its sort keys.
            const CarUpgradeCardsConfig* row = card.Id ? CardFields::CardRow(*card.Id) : nullptr;
            if (!row) continue;
            const int n = static_cast<int>(row->cardsPerLevel.size());
            // Level 1 reads the first entry. With cardsPerLevel {10, 20, 50}, a level 2 card needs
            // 20; a level 4 card is past the end and gets 0, which means there is no further
            // upgrade.
            const int need = card.Level >= 1 && card.Level <= n ? row->cardsPerLevel[static_cast<std::size_t>(card.Level - 1)] : 0;
            const int have = UserProfileExtensions::GetResource(*user, row->id);
            // The test for need above 0 keeps cards at the last level out, as any amount would
            // otherwise satisfy a need of 0. A ready card is also listed under its type below, so
            // it can have two tiles.
            if (need > 0 && have >= need) lists[0].push_back(&card);
            for (std::size_t t = 0; t < std::size(kTypes); ++t)
                if (row->type == kTypes[t]) lists[t + 1].push_back(&card);
        }
    float total = 0;
    for (std::size_t s = 0; s < std::size(sections); ++s) {
        // A section without cards stays hidden and adds nothing to the total height.
        if (lists[s].empty()) continue;
        // The engine, nitro, tyre, steering and special sections wait a frame first.
        if (s != 0 && s != 3) co_yield nullptr;
        Section& section = *sections[s];
        Show(section, true);
        // The heights below depend on the tiles made here, so they are read only after this yield.
        co_yield CreateCards(lists[s], section.parent.Get(), s == 0);
        // The card area is sized first because the block's height is taken from it. With a 24 high
        // title and 90 of cards, the block becomes 114.
        SetHeight(section.parent.Get(), ChildrenHeight(section.parent.Get()));
        SetHeight(section.block.Get(), HeightOf(section.title.Get()) + HeightOf(section.parent.Get()));
        total += HeightOf(section.block.Get());
    }
    // The scroll content gets the sum of the filled blocks, which sets how far the list can
    // scroll.
    SetHeight(scrollerTransform.Get(), total);
    building_ = false;
}

// Takes the list by value, so sorting it leaves the caller's list alone and the coroutine owns its
// pointers' order across frames.
engine::Routine CardsInventoryDialogController::CreateCards(std::vector<DataModel::CarCardData*> source,
                                                            engine::ui::RectTransform* parent, bool isUpgradeList) {
    auto rarity = [](const DataModel::CarCardData* card) {
        const CarUpgradeCardsConfig* row = CardFields::CardRow(*card->Id);
        return row ? RarityUtils::GetRaritySortingIndex(row->rarity) : 0;
    };
    auto brand = [](const DataModel::CarCardData* card) {
        const CarUpgradeCardsConfig* row = CardFields::CardRow(*card->Id);
        return row ? BrandIndex(row->brand) : 0;
    };
    // Higher level first, then higher rarity, then lower brand index: a level 3 card stands before
    // any level 2 card whatever its rarity. Cards equal in all three keep their profile order.
    std::stable_sort(source.begin(), source.end(), [&](const auto* a, const auto* b) {
        const int la = DataModelUtils::GetLevel(*a), lb = DataModelUtils::GetLevel(*b);
        if (la != lb) return la > lb;
        if (rarity(a) != rarity(b)) return rarity(a) > rarity(b);
        return brand(a) < brand(b);
    });
    // A count below one would never let a frame pass.
    const int perFrame = std::max(cardsPerFrame, 1);
    // Each tile's callback holds this handle instead of `this`, so a tile pressed after the dialog
    // is gone does nothing.
    const auto self = GetHandle<CardsInventoryDialogController>();
    for (std::size_t i = 0; i < source.size(); ++i) {
        engine::GameObject* object = engine::ui::InstantiateTemplate(cardItemTemplate, parent ? &parent->gameObject() : &gameObject());
        auto* item = object ? object->GetComponent<SelectableItemContainer>() : nullptr;
        auto* card = object ? object->GetComponentInChildren<CardPartContainer>() : nullptr;
        if (item && card) {
            // The tile must be filled before its id and readiness are read for the selection
            // below.
            card->UpdateWith(*source[i]);
            // Set before Select() below, so that an automatic selection can reach SelectCard as a
            // press does.
            item->OnSelected = [self](SelectableItemContainer& selected) {
                if (auto* dialog = self.Get()) dialog->SelectCard(selected);
            };
            allItems.push_back(item->GetHandle<SelectableItemContainer>());
            // With nothing chosen yet, a tile of the ready section is picked by default.
            const bool first = isUpgradeList && selectedUpgradedCard.empty();
            // A ready card has a tile in two sections, and only the one in the ready section is
            // reselected. A card that is not ready has just its type tile, which is then the one
            // to take.
            const bool again = IdOf(*card) == selectedUpgradedCard && (!card->ReadyUpgrade() || isUpgradeList);
            if (first || again) item->Select();
        }
        // The first tile is followed by a yield at once, then each full batch: with 6 a frame the
        // pauses come after tiles 0, 6, 12 and so on.
        if (i % static_cast<std::size_t>(perFrame) == 0) co_yield nullptr;
    }
}

// Over the map there is no screen to change, so closing the dialogs is enough. From any other
// screen, or with no screen at all, the routine goes to the map first.
void CardsInventoryDialogController::OnHome() {
    UiController* ui = UiController::InstanceIfAny();
    const ScreenController* current = ui ? ui->GetCurrentScreen() : nullptr;
    if (current && current->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    StartRoutine(HomeRoutine());
}

engine::Routine CardsInventoryDialogController::HomeRoutine() {
    // The splash is waited for first, so the change of screen happens behind it.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
    // Sent last because this dialog listens too and closes itself on it, while the routine still
    // has to run up to this point.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

namespace {

namespace ui = engine::ui;

constexpr const char* kItem = "Ui/Elements/Cards/CardsInventoryItem";
constexpr float kWidth = 240, kItemHeight = 30, kTitleHeight = 24;

// Reuses a rect the object already has. Anchors and pivot sit at the top left, so a later change
// of height leaves the top edge in place.
ui::RectTransform& Sized(engine::GameObject& object, float height) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    if (!rect) rect = &object.AddComponent<ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->SetSizeDelta({kWidth, height});
    return *rect;
}

void Item(engine::GameObject& root) {
    Sized(root, kItemHeight);
    root.AddComponent<ui::Toggle>();
    auto& item = root.AddComponent<SelectableItemContainer>();
    CardTemplates::BuildPart(ui::AddPanel(root, "Card"));
    engine::GameObject& border = ui::AddPanel(root, "Selected");
    // Starts hidden; the item gets the border through `SelectedBorderField`.
    border.SetActive(false);
    item.SelectedBorderField = border.GetHandle();
}

// Block and title start at the title's height and the card area at 0; RefreshInventory sets the
// real heights and shows the block once it has cards.
CardsInventoryDialogController::Section MakeSection(engine::GameObject& content, const std::string& name, const std::string& title) {
    engine::GameObject& block = ui::AddPanel(content, name);
    CardsInventoryDialogController::Section section;
    section.block = Sized(block, kTitleHeight).GetHandle<ui::RectTransform>();
    section.title = Sized(ui::AddLabel(block, "Title", title).gameObject(), kTitleHeight).GetHandle<ui::RectTransform>();
    section.parent = Sized(ui::AddPanel(block, "Cards"), 0).GetHandle<ui::RectTransform>();
    block.SetActive(false);
    return section;
}

void Dialog(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<CardsInventoryDialogController>();
    const auto self = dialog.GetHandle<CardsInventoryDialogController>();
    // Has to be the path that RegisterTemplate binds to Item, or CreateCards finds no tile to
    // build.
    dialog.cardItemTemplate = kItem;
    ui::AddLabel(root, "Title", "Cards");
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Sections");
    engine::GameObject& content = *scroll.content.Get();
    // One group on the content spans all sections, above the toggles that the tiles carry.
    content.AddComponent<ui::ToggleGroup>();
    // This is the scrolled content and not the view around it, so the total height is written to
    // the right rect.
    dialog.scrollerTransform = Sized(content, 0).GetHandle<ui::RectTransform>();
    dialog.upgrade = MakeSection(content, "Upgrade", "Ready to upgrade");
    dialog.engine = MakeSection(content, "Engine", "Engine");
    dialog.nitro = MakeSection(content, "Nitro", "Nitro");
    dialog.gearbox = MakeSection(content, "Gearbox", "Gearbox");
    dialog.tyre = MakeSection(content, "Tyre", "Tyres");
    dialog.steering = MakeSection(content, "Steering", "Steering");
    dialog.special = MakeSection(content, "Special", "Special");
    dialog.infoPanel = CardTemplates::BuildInfoPanel(ui::AddPanel(root, "Info")).GetHandle<CardInfoPanel>();
    // The button captures a handle, so a press after the dialog is gone has no effect.
    ui::AddButton(root, "Home", "Home").onClick.AddListener([self] {
        if (auto* d = self.Get()) d->OnHome();
    });
}

}  // namespace

// The item is registered beside the dialog because tiles are created by path while the list is
// built.
void CardsInventoryDialogController::RegisterTemplate() {
    ui::RegisterTemplate(kItem, Item);
    ui::RegisterTemplate("Ui/Dialogs/CardsInventory", Dialog);
}
