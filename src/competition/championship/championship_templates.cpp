/** @file championship_templates.cpp The trees of the championship dialog, its card, the hub widget, the notice and the leader board. */
#include "competition/championship/championship_templates.h"

#include <memory>
#include <string>

#include "competition/championship/championship_board_accessors.h"
#include "competition/championship/championship_button_controller.h"
#include "competition/championship/championship_dialog_controller.h"
#include "competition/championship/championship_item_controller.h"
#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "competition/championship/championship_rating_item_controller.h"
#include "competition/championship/new_championship_dialog_controller.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/lists/infinite_scroller_controller.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the championship's object trees in code, and `Register` ties each tree to its template
// path. Each builder adds a controller to the root, creates the widgets, and stores their handles
// in the controller's fields, so data later flows from the controllers into the widgets. Clicks go
// the other way, through listeners that hold a handle to the controller. The board reuses two
// trees: it instantiates the card by its path and calls `Row` directly for the player's own line,
// while its scroller builds further rows from the same function.
constexpr float kRowHeight = 64;
// Shared by the card and the board row, so both controllers receive star lists of the same length.
constexpr int kStars = 5;

// Stretches the object over a part of its parent: the anchors are fractions of the parent, and the
// zero offsets leave no margin. For example {0, 0.85} to {1, 1} is the top 15 percent at full
// width. The object must already have a `RectTransform`, as the result is used without a test.
void Place(GameObject& object, ui::Vector2 min, ui::Vector2 max) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->offsetMin = rect->offsetMax = {0, 0};
}


// Returns the handle of the label's object rather than of its text, because the card's body and
// card-set fields refer to whole objects.
engine::Handle<GameObject> Label(GameObject& parent, const std::string& name, const std::string& key) {
    return sb::LocalizedLabel(parent, name, key).gameObject().GetHandle();
}

void Card(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& card = root.AddComponent<ChampionshipItemController>();
    // The listeners below capture this handle instead of a reference to the card, and test it at
    // click time, so a click does nothing once the handle is empty.
    const auto self = card.GetHandle<ChampionshipItemController>();
    ui::Button& open = ui::AddButton(root, "Event", "");
    open.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // The button is created with an empty caption; its own label then serves as the race type
    // title, so no second text is needed.
    card.titleRaceType = ui::LabelOf(open.gameObject())->GetHandle<ui::Text>();
    card.titleCarRarity = ui::AddLabel(root, "Class").GetHandle<ui::Text>();

    GameObject& complete = ui::AddPanel(root, "Complete");
    card.completePanel = complete.GetHandle();
    sb::LocalizedLabel(complete, "Text", "championship_complete");

    GameObject& current = ui::AddPanel(root, "Conditions");
    card.currentPanel = current.GetHandle();
    // The COG fields and `cardRarity` are lists, and this tree adds a single label to each. Code
    // that reads them should loop over the list rather than count on a fixed length.
    card.minCOG.push_back(ui::AddLabel(current, "MinCog").GetHandle<ui::Text>());
    card.maxCOG.push_back(ui::AddLabel(current, "MaxCog").GetHandle<ui::Text>());
    card.bodyCoupe = Label(current, "Coupe", "championship_body_coupe");
    card.bodySedan = Label(current, "Sedan", "championship_body_sedan");
    card.bodyCrossover = Label(current, "Crossover", "championship_body_crossover");
    card.bodySUV = Label(current, "SUV", "championship_body_suv");
    card.bodyAll = Label(current, "AllBodies", "championship_body_all");
    card.cardAll = Label(current, "AllCards", "championship_all_cards");
    // The brand and rarity panels are nested in this one, while `AllCards` is its sibling, so the
    // restricted and unrestricted cases hang on separate objects.
    GameObject& notAll = ui::AddPanel(current, "Cards");
    card.cardNotAll = notAll.GetHandle();
    GameObject& brands = ui::AddPanel(notAll, "Brands");
    card.cardBrandsPanel = brands.GetHandle();
    // The brand captions are literal text, unlike the body labels above, which are given as
    // localization keys.
    card.cardRocket = ui::AddLabel(brands, "Rocket", "ROCKET").gameObject().GetHandle();
    card.cardZarraza = ui::AddLabel(brands, "Zarraz", "ZARRAZ").gameObject().GetHandle();
    card.cardTampa = ui::AddLabel(brands, "Tampa", "TAMPA").gameObject().GetHandle();
    GameObject& rarity = ui::AddPanel(notAll, "Rarity");
    card.cardRarityPanel = rarity.GetHandle();
    card.cardRarity.push_back(ui::AddLabel(rarity, "Rarities").GetHandle<ui::Text>());

    GameObject& stars = ui::AddPanel(root, "Stars");
    card.starsPanel = stars.GetHandle();
    // Appended in order, so index 0 is `Star1` and index 4 is `Star5`; code that lights the first
    // n stars can rely on this.
    for (int i = 0; i < kStars; ++i) card.stars.push_back(ui::AddLabel(stars, "Star" + std::to_string(i + 1), "*").gameObject().GetHandle());

    GameObject& result = ui::AddPanel(root, "Result");
    card.bottomResultPanel = result.GetHandle();
    card.lastTime = ui::AddLabel(result, "LastTime").GetHandle<ui::Text>();
    card.currentPosition = ui::AddLabel(result, "Place").GetHandle<ui::Text>();
    GameObject& preloader = ui::AddPanel(result, "Preloader");
    sb::LocalizedLabel(preloader, "Text", "loading");
    card.preloader = preloader.GetHandle();
    preloader.SetActive(false);
    GameObject& canStart = ui::AddPanel(root, "CanStart");
    card.bottomCanStartPanel = canStart.GetHandle();
    sb::LocalizedLabel(canStart, "Text", "championship_can_start");
    GameObject& locked = ui::AddPanel(root, "Locked");
    card.bottomLockedPanel = locked.GetHandle();
    sb::LocalizedLabel(locked, "Text", "championship_locked");
    // This button calls `OnClickNext`, whereas the card's main button calls `OnClick`; the two
    // must stay apart because the locked panel sits on the same card.
    sb::Button(locked, "FindCar", "championship_find_car", [self] {
        if (self) self->OnClickNext();
    });
    // The three bottom panels start hidden, so a freshly built card shows no outcome before one of
    // them is activated.
    for (auto* panel : {&result, &canStart, &locked}) panel->SetActive(false);
}

void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<ChampionshipDialogController>();
    const auto self = dialog.GetHandle<ChampionshipDialogController>();
    ui::AddBlocker(root);
    GameObject& header = ui::AddPanel(root, "Header");
    // The header's lower edge and the event panel's upper edge both lie at 0.85. Change the two
    // together, or the panels overlap or leave a gap.
    Place(header, {0, 0.85f}, {1, 1});
    dialog.tournamentPoints = ui::AddLabel(header, "Points").GetHandle<ui::Text>();
    dialog.timerText = ui::AddLabel(header, "DayTimer").GetHandle<ui::Text>();
    dialog.timeLeftProgress = ui::AddFilledImage(header, "DayProgress").GetHandle<ui::Image>();
    dialog.seasonProgress = ui::AddFilledImage(header, "SeasonProgress").GetHandle<ui::Image>();
    dialog.textSeasonTimer = ui::AddLabel(header, "SeasonTimer").GetHandle<ui::Text>();
    sb::Button(header, "LeaderBoard", "championship_leaders_board", [self] {
        if (self) self->OnClickLeadersBoard();
    });
    sb::Button(header, "Close", "close", [self] {
        if (self) self->Close(false);
    });
    GameObject& items = ui::AddPanel(root, "Events");
    Place(items, {0, 0}, {1, 0.85f});
    // The panel stays empty here; the dialog only receives it as the parent for its event cards.
    dialog.itemParent = items.GetHandle();
}

void Widget(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& widget = root.AddComponent<ChampionshipButtonController>();
    GameObject& counter = ui::AddPanel(root, "Counter");
    widget.counterText = ui::AddLabel(counter, "Count").GetHandle<ui::Text>();
    // The list holds the panel around the number, not the text, so the counter can be switched as
    // a whole while `counterText` changes only its content.
    widget.counterObj.push_back(counter.GetHandle());
    widget.timer = ui::AddLabel(root, "Timer").GetHandle<ui::Text>();
    widget.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    widget.markerObj.push_back(ui::AddLabel(root, "Marker", "!").gameObject().GetHandle());
}

void Notice(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<NewChampionshipDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "new_championship_title");
    sb::LocalizedLabel(root, "Text", "new_championship_text");
    const auto self = dialog.GetHandle<NewChampionshipDialogController>();
    sb::Button(root, "Next", "new_championship_next", [self] {
        if (self) self->OnClickNext();
    });
    // Closes with false directly and so skips the time stamp and the save that `OnClickNext`
    // makes.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// Builds one board line for two uses. A recycled row gets its own rectangle and the scroller's
// item component; the pinned one is built into a panel that already has a rectangle and stays
// outside the scroller.
void Row(GameObject& root, bool recycled) {
    if (recycled) {
        auto& rect = root.AddComponent<ui::RectTransform>();
        // Anchored to the top centre of the parent. The offsets run from -500 to 500 across and
        // from -64 to 0 down, giving 1000 by 64, which must match the width and height handed to
        // the scroller in `Board`.
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        rect.offsetMin = {-500, -kRowHeight};
        rect.offsetMax = {500, 0};
        root.AddComponent<InfiniteScrollerItem>();
    }
    auto& row = root.AddComponent<ChampionshipRatingItemController>();
    row.isPinned = !recycled;
    // The section title and the player entry are sibling panels of the same row, and the
    // controller holds both parents, so one recycled object can serve as either kind of line.
    GameObject& title = ui::AddPanel(root, "Title");
    row.titleParent = title.GetHandle();
    row.titleText = ui::AddLabel(title, "Text").GetHandle<ui::Text>();
    row.prizesParent = ui::AddPanel(title, "Prizes").GetHandle();
    GameObject& entry = ui::AddPanel(root, "Entry");
    row.contentParent = entry.GetHandle();
    row.countText = ui::AddLabel(entry, "Place").GetHandle<ui::Text>();
    row.levelText = ui::AddLabel(entry, "Level").GetHandle<ui::Text>();
    GameObject& flag = ui::AddPanel(entry, "Flag");
    row.flag = flag.GetHandle();
    row.flagText = ui::AddLabel(flag, "Id").GetHandle<ui::Text>();
    row.nameText = ui::AddLabel(entry, "Name").GetHandle<ui::Text>();
    row.timeText = ui::AddLabel(entry, "Time").GetHandle<ui::Text>();
    GameObject& car = ui::AddPanel(entry, "CarBlock");
    row.carClass = ui::AddImage(car, "Class", false).GetHandle<ui::Image>();
    row.cogText = ui::AddLabel(car, "Cog").GetHandle<ui::Text>();
    for (int i = 0; i < kStars; ++i) row.stars.push_back(ui::AddImage(car, "Star" + std::to_string(i + 1), false).GetHandle<ui::Image>());
    row.rankText = ui::AddLabel(entry, "Rank").GetHandle<ui::Text>();
    row.debugUID = ui::AddLabel(entry, "DebugUID").GetHandle<ui::Text>();
    const auto self = row.GetHandle<ChampionshipRatingItemController>();
    sb::Button(entry, "Car", "leaders_car", [self] {
        if (self) self->OnClickToShowCase();
    });
}

// Makes the row available in two ways with the same builder: under its path, and as the template
// object that the scroller takes. It runs whenever a board is built, and `Register` does not cover
// the row path, so that path is first registered here.
std::shared_ptr<engine::Template> RowTemplate() {
    ui::RegisterTemplate(ChampionshipTemplates::kRowTemplate, [](GameObject& root) { Row(root, true); });
    auto made = std::make_shared<engine::Template>();
    made->build = [](GameObject& root) { Row(root, true); };
    return made;
}

void Board(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    root.AddComponent<ChampionshipBoardAccessors>();
    auto& dialog = root.AddComponent<ChampionshipLeadersBoardDialogController>();
    const auto self = dialog.GetHandle<ChampionshipLeadersBoardDialogController>();
    ui::AddBlocker(root);

    GameObject& header = ui::AddPanel(root, "Header");
    Place(header, {0, 0.75f}, {1, 1});
    dialog.titleText = ui::AddLabel(header, "Title").GetHandle<ui::Text>();
    // The header shows the same card as the championship dialog, so the card's path must be
    // registered before a board is built. If no object or no card controller comes back,
    // `championshipItem` stays unset and the rest of the board is still built.
    GameObject* card = ResourcesManager::InstantiateTemplate(&header, ChampionshipItemController::kTemplatePath);
    if (auto* item = card ? card->GetComponent<ChampionshipItemController>() : nullptr)
        dialog.championshipItem = item->GetHandle<ChampionshipItemController>();
    dialog.tournamentPoints = ui::AddLabel(header, "Points").GetHandle<ui::Text>();
    dialog.timerText = ui::AddLabel(header, "Timer").GetHandle<ui::Text>();
    dialog.timerProgressBar = ui::AddFilledImage(header, "DayProgress").GetHandle<ui::Image>();

    GameObject& lists = ui::AddPanel(root, "Lists");
    // The root is divided into bands that meet exactly: buttons from 0 to 0.12, the own row to
    // 0.25, the list to 0.75, and the header to 1. Moving one edge means moving its neighbour's
    // too.
    Place(lists, {0, 0.25f}, {1, 0.75f});
    ui::ScrollRect& scroll = ui::AddScrollView(lists, "Board");
    scroll.horizontal = false;
    scroll.vertical = true;
    auto& list = scroll.gameObject().AddComponent<InfiniteScrollerController>();
    // The scroller must not set itself up on start, since it has no items yet: the count is 0
    // here, and the dialog gets its handle to work with it later.
    list.isInitializeUponStarting = false;
    list.itemTemplate = RowTemplate();
    // The scroller takes whole units, so a fractional `kRowHeight` would be cut here and no longer
    // agree with the row's own rectangle.
    list.height = static_cast<int>(kRowHeight);
    list.width = 1000;
    list.countVirtualItems = 0;
    dialog.infiniteScroller = list.GetHandle<InfiniteScrollerController>();

    GameObject& me = ui::AddPanel(root, "Own");
    Place(me, {0, 0.12f}, {1, 0.25f});
    GameObject& holder = ui::AddPanel(me, "Player");
    Row(holder, false);
    // `Row` adds this controller in both modes, which is why the lookup is used without a test.
    dialog.ratingPlayerItem = holder.GetComponent<ChampionshipRatingItemController>()->GetHandle<ChampionshipRatingItemController>();
    // Hidden at first, so no empty player line appears before there is a result to show.
    holder.SetActive(false);

    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Place(buttons, {0, 0}, {1, 0.12f});
    sb::Button(buttons, "Me", "leaders_me", [self] {
        if (self) self->OnClickPlayer();
    });
    sb::Button(buttons, "Map", "leaders_map", [self] {
        if (self) self->OnClickToMap();
    });
    ui::Button& next = sb::Button(buttons, "Next", "championship_next", [self] {
        if (self) self->OnClickNext();
    });
    // Only this button's object is kept, so the dialog can switch it; the others are wired and
    // then left alone.
    dialog.buttonNext = next.gameObject().GetHandle();
    sb::Button(buttons, "NextAll", "championship_next_all", [self] {
        if (self) self->OnClickNextExtended();
    });
    GameObject& debug = ui::AddPanel(buttons, "Debug");
    dialog.debugPanel = debug.GetHandle();
    ui::AddButton(debug, "Refresh", "Debug: today's result").onClick.AddListener([self] {
        if (self) self->OnClickDebugRefresh();
    });
    // Built in every case but inactive, so the debug control appears only when something activates
    // the panel through `debugPanel`.
    debug.SetActive(false);

    GameObject& preloader = ui::AddPanel(root, "Preloader");
    // The preloader carries a blocker of its own besides the root's, so both are switched together
    // with the panel.
    ui::AddBlocker(preloader);
    sb::LocalizedLabel(preloader, "Text", "loading");
    dialog.preloader = preloader.GetHandle();
    preloader.SetActive(false);
}

}  // namespace

namespace ChampionshipTemplates {

// Must run before any of these paths is instantiated. The builders are passed here, not called, so
// the card only has to be registered by the time a board is built, whatever the order of these
// lines.
void Register() {
    ui::RegisterTemplate(ChampionshipItemController::kTemplatePath, Card);
    ui::RegisterTemplate(ChampionshipDialogController::kTemplatePath, Dialog);
    ui::RegisterTemplate(kWidgetTemplate, Widget);
    ui::RegisterTemplate(NewChampionshipDialogController::kTemplatePath, Notice);
    ui::RegisterTemplate(ChampionshipLeadersBoardDialogController::kTemplatePath, Board);
}

}  // namespace ChampionshipTemplates
