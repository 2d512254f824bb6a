/** @file cars_list_template.cpp Trees of the car list dialogs, the tile and the strip; the terminal draws each tile as a button and one line. */
#include "garage/screens/cars_list_template.h"

#include <memory>
#include <string>

#include "config/configurations.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/panels/car_list_panel.h"
#include "garage/panels/panel_templates.h"
#include "garage/panels/tech_info_panel.h"
#include "garage/screens/car_item_elements.h"
#include "garage/screens/car_tile_line.h"
#include "garage/screens/cars_list.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/cars_list_extended.h"
#include "state/global_data.h"

namespace CarsListTemplate {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Builds the object trees of the tile, the filter row, the two grid blocks, both dialogs and the
// strip, and hands their parts to the components as handles. Register makes the tile and the
// dialogs available by template name; BuildGrid and BuildStrip register the tile themselves, so
// they also work before it. ListDialog makes what the two dialogs share, and the extended one then
// adds its technical panel and actions. Button callbacks capture handles and test them at each
// press, so a press after the component is gone does nothing.
constexpr float kTileWidth = 160, kTileHeight = 40, kTitleHeight = 30;

// Reuses a rect the object already has and adds one only when it is missing, so a bare template
// root can be passed as well as an object from the UI builder.
ui::RectTransform& Sized(GameObject& object, float width, float height) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    if (!rect) rect = &object.AddComponent<ui::RectTransform>();
    // With both anchors on the parent's top left corner the rect does not stretch, so the size
    // delta is the size itself: 160 by 40 for a tile.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};  // grows downwards from the top
    rect->SetSizeDelta({width, height});
    return *rect;
}

/// An undrawn text that the tile line reads.
engine::Handle<ui::Text> Hidden(GameObject& parent, const std::string& name) {
    ui::Text& text = ui::AddLabel(parent, name);
    text.SetEnabled(false);
    return text.GetHandle<ui::Text>();
}

// Markers are built hidden and carry no text of their own; the wording for each one stands in the
// line's parts table in Tile.
engine::Handle<GameObject> Marker(GameObject& parent, const std::string& name) {
    GameObject& marker = ui::AddPanel(parent, name);
    marker.SetActive(false);
    return marker.GetHandle();
}

// Makes the button, a "Parts" panel with the state objects, and one line label. CarItemElements
// and CarTileLine receive handles to the same parts, so what is set through the first can be read
// by the second without a direct link between them.
void Tile(GameObject& root) {
    Sized(root, kTileWidth, kTileHeight);
    auto& tile = root.AddComponent<CarItemElements>();
    const auto self = tile.GetHandle<CarItemElements>();
    ui::Button& button = ui::AddButton(root, "Car", "car");
    button.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // The car's name is written into the button's own label, so the button shows it.
    if (ui::Text* label = ui::LabelOf(button.gameObject())) tile.nameText = label->GetHandle<ui::Text>();
    GameObject& parts = ui::AddPanel(root, "Parts");
    tile.cogValue = Hidden(parts, "Cog");
    tile.blueprints = Hidden(parts, "Blueprints");
    GameObject& rank = ui::AddPanel(parts, "Rank");
    tile.rankGroup = rank.GetHandle();
    tile.rankLvl = Hidden(rank, "Points");
    GameObject& locked = ui::AddPanel(parts, "Locked");
    tile.imageLocked = locked.GetHandle();
    tile.lockedText = Hidden(locked, "Cups");
    tile.markerInstall = Marker(parts, "MarkerInstall");
    tile.markerUpgrade = Marker(parts, "MarkerUpgrade");
    tile.markerGolden = Marker(parts, "MarkerGolden");
    tile.arendaMarker = Marker(parts, "EventMarker");
    tile.selectedFrame = Marker(parts, "Selected");
    tile.activeCarFrame = Marker(parts, "Active");
    // Not made with Marker, which returns only a handle: the timer below needs the object as its
    // parent.
    GameObject& promo = ui::AddPanel(parts, "Promo");
    promo.SetActive(false);
    tile.promoMarker = promo.GetHandle();
    tile.promoTimer = Hidden(promo, "Timer");

    auto& line = root.AddComponent<CarTileLine>();
    line.target = ui::AddLabel(root, "Line").GetHandle<ui::Text>();
    // Takes the handles as they are now, so the fields named here must be filled above. An entry
    // has a label, an optional text, an optional group object and a flag; the two entries without
    // a group, rating and blueprints, pass false.
    line.parts = {{"rating", tile.cogValue, {}, false},
                  {"blueprints", tile.blueprints, {}, false},
                  {"rank points", tile.rankLvl, tile.rankGroup, true},
                  // Cups unlock nothing: an unowned car is claimed when its blueprints are full.
                  {"locked: claimed with its blueprints", {}, tile.imageLocked, true},
                  {"(!) cards", {}, tile.markerInstall, true},
                  {"(+) star", {}, tile.markerUpgrade, true},
                  {"(*)", {}, tile.markerGolden, true},
                  {"event", {}, tile.arendaMarker, true},
                  {"promo", tile.promoTimer, tile.promoMarker, true},
                  {"[selected]", {}, tile.selectedFrame, true},
                  {"[active]", {}, tile.activeCarFrame, true}};
}

/// One block of the grid: its title and the parent of its tiles.
void Block(GameObject& content, const std::string& name, const std::string& title, engine::Handle<ui::RectTransform>& block,
           engine::Handle<ui::RectTransform>& titleRect, engine::Handle<ui::RectTransform>& parent) {
    GameObject& object = ui::AddPanel(content, name);
    // The block is 640 wide, room for four tiles of 160, and starts only as tall as its title. The
    // tile parent starts at height 0, as it holds no tiles yet.
    block = Sized(object, kTileWidth * 4, kTitleHeight).GetHandle<ui::RectTransform>();
    GameObject& heading = ui::AddLabel(object, "Title", title).gameObject();
    titleRect = Sized(heading, kTileWidth * 4, kTitleHeight).GetHandle<ui::RectTransform>();
    parent = Sized(ui::AddPanel(object, "Tiles"), kTileWidth * 4, 0).GetHandle<ui::RectTransform>();
    // Hidden from the start, so a title does not appear over a block without tiles.
    object.SetActive(false);
}

}  // namespace

void BuildGrid(GameObject& root, CarsList& list) {
    // Registered before the name is handed to the list, so the template path can be resolved once
    // the list makes tiles.
    ui::RegisterTemplateIfMissing(kTile, Tile);
    list.carItemTemplate = kTile;
    const auto self = list.GetHandle<CarsList>();
    GameObject& filters = ui::AddPanel(root, "Filters");
    // The position in this vector is the filter index. With classes A and B configured, "All" is
    // 0, A is 1 and B is 2, which matches FilterClass. Without a configuration only "All" is
    // built.
    std::vector<std::string> names{"All"};
    if (const auto& config = GlobalData::Configurations)
        for (const auto& carClass : config->CarClasses) names.push_back(carClass.id);
    for (std::size_t i = 0; i < names.size(); ++i) {
        GameObject& filter = ui::AddPanel(filters, "Filter" + names[i]);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        ui::AddButton(filter, names[i], names[i]).onClick.AddListener([self, i] {
            if (self) self->ApplyFilter(static_cast<int>(i));
        });
        GameObject& marker = ui::AddPanel(filter, "Marker");
        // Each pass adds one entry to MarkerTexts, Markers and FilterButtons. Skipping one of them
        // for a filter would shift the later entries against the filter index.
        list.MarkerTexts.push_back(ui::AddLabel(marker, "Count").GetHandle<ui::Text>());
        list.Markers.push_back(marker.GetHandle());
        GameObject& shown = ui::AddPanel(filter, "Shown");
        ui::AddLabel(shown, "Label", "(shown)");
        shown.SetActive(false);
        // The stored object is the "(shown)" panel and not the button, so switching it off leaves
        // the filter clickable.
        list.FilterButtons.push_back(shown.GetHandle());
    }

    ui::ScrollRect& grid = ui::AddScrollView(root, "Grid");
    list.scrollerGrid = grid.GetHandle<ui::ScrollRect>();
    GameObject& content = *grid.content.Get();
    list.itemsWieport = Sized(content, kTileWidth * 4, 0).GetHandle<ui::RectTransform>();
    Block(content, "Claimed", "Your cars", list.claimedBlock, list.claimedTitle, list.claimedParent);
    Block(content, "NotClaimed", "Other cars", list.notClaimedBlock, list.notClaimedTitle, list.notClaimedParent);
}

namespace {

// List must be CarsList or derive from it, since the controller and the shared buttons hold it as
// CarsList. The concrete type is returned so that the caller can wire what only that type has.
template <typename List>
List& ListDialog(GameObject& root, const std::string& title) {
    root.AddComponent<ui::RectTransform>();
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<CarsListController>();
    auto& list = root.AddComponent<List>();
    // Linked here, so the controller's Initialize does not need to search the object for its list.
    dialog.carsList = list.template GetHandle<CarsList>();
    const auto self = list.template GetHandle<CarsList>();
    ui::AddLabel(root, "Title", title);
    BuildGrid(root, list);

    GameObject& buttons = ui::AddPanel(root, "Buttons");
    ui::AddButton(buttons, "Return", "Return").onClick.AddListener([self] {
        if (self) self->OnClickReturn();
    });
    ui::AddButton(buttons, "Map", "Map").onClick.AddListener([self] {
        if (self) self->OnClickToMap();
    });
    // Close goes through the controller, whose Hide also tells the navigation bar; Return and Map
    // go to the list's virtual methods, which a derived list can override.
    ui::AddButton(buttons, "Close", "Close").onClick.AddListener([dialog = dialog.GetHandle<CarsListController>()] {
        if (auto* d = dialog.Get()) d->Hide();
    });
    return list;
}

// Binds a button to a member function of the extended list. The handle and the method pointer are
// copied into the listener, so they outlive this call.
template <typename Method>
void Press(GameObject& parent, const std::string& label, engine::Handle<CarsListExtended> list, Method method) {
    ui::AddButton(parent, label, label).onClick.AddListener([list, method] {
        if (auto* l = list.Get()) (l->*method)();
    });
}

void CarListDialog(GameObject& root) { ListDialog<CarsList>(root, "Car list"); }

void CarListExtendedDialog(GameObject& root) {
    auto& list = ListDialog<CarsListExtended>(root, "All cars");
    const auto self = list.GetHandle<CarsListExtended>();
    GameObject& tech = ui::AddPanel(root, "TechInfo");
    list.techInfoPanel = PanelTemplates::BuildTechInfoPanel(tech).GetHandle<TechInfoPanel>();
    GameObject& actions = ui::AddPanel(root, "Actions");
    Press(actions, "Select", self, &CarsListExtended::OnClickCarSelect);
    Press(actions, "Showcase", self, &CarsListExtended::OnClickShowcase);
    // The three buttons that need an owned car and their markers share this parent, so
    // UpdateButtons hides them with one switch. Select and Showcase stay outside and remain usable
    // for other cars.
    GameObject& owned = ui::AddPanel(actions, "Owned");
    list.aciveButtons = owned.GetHandle();
    Press(owned, "Stars", self, &CarsListExtended::OnClickStarsUpgrade);
    GameObject& starOn = ui::AddPanel(owned, "StarsReady");
    ui::AddLabel(starOn, "Label", "(!) a star is ready");
    list.blueprintsActiveMarker = starOn.GetHandle();
    // An empty panel: it is switched opposite to the ready marker but has nothing to draw.
    // "CardsNotReady" works the same way.
    list.blueprintsDisableMarker = ui::AddPanel(owned, "StarsNotReady").GetHandle();
    Press(owned, "Upgrade", self, &CarsListExtended::OnClickCarUpgrade);
    GameObject& cardsOn = ui::AddPanel(owned, "CardsReady");
    list.cardsMarkerCounter = ui::AddLabel(cardsOn, "Count").GetHandle<ui::Text>();
    list.cardsActiveMarker = cardsOn.GetHandle();
    list.cardsDisableMarker = ui::AddPanel(owned, "CardsNotReady").GetHandle();
    Press(owned, "Style", self, &CarsListExtended::OnClickCarStyling);
    GameObject& notOwned = ui::AddPanel(actions, "NotOwned");
    ui::AddLabel(notOwned, "Label", "Stars, Upgrade and Style need a car you own");
    list.disableButtons = notOwned.GetHandle();
    // Both groups stay hidden until UpdateButtons shows the one that fits the selection.
    owned.SetActive(false);
    notOwned.SetActive(false);
}

}  // namespace

// A name that is already registered keeps its template, so repeated calls change nothing.
void Register() {
    ui::RegisterTemplateIfMissing(kTile, Tile);
    ui::RegisterTemplateIfMissing(kCarList, CarListDialog);
    ui::RegisterTemplateIfMissing(kCarListExtended, CarListExtendedDialog);
}

CarListPanel& BuildStrip(GameObject& parent) {
    ui::RegisterTemplateIfMissing(kTile, Tile);
    GameObject& root = ui::AddPanel(parent, "CarList");
    auto& strip = root.AddComponent<CarListPanel>();
    strip.carItemPref = kTile;
    ui::ScrollRect& scroller = ui::AddScrollView(root, "Strip");
    // The strip scrolls sideways only.
    scroller.horizontal = true;
    scroller.vertical = false;
    strip.scroller = scroller.GetHandle<ui::ScrollRect>();
    return strip;
}

}  // namespace CarsListTemplate
