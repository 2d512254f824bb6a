/** @file leaders_board_templates.cpp The season leader board's tree and its six row templates. */
#include <memory>
#include <string>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_dialog_controller.h"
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

// Builds the board dialog's whole tree in code and hands the controller handles to the parts it
// drives. One row builder makes both the recycled rows of the scrolling lists and the pinned
// player row of each tab. The row templates are registered while the dialog's lists are built, not
// in RegisterTemplates, which registers the dialog alone. The controller's per-tab vectors are
// filled in loops over the tab number, so the same position in each of them means the same tab.
constexpr float kRowHeight = 64;
constexpr int kStars = 5;

// Indexed by the tab's number, like the controller's per-tab vectors; a new tab needs its key at
// the matching position.
const char* const kTabKeys[kLeadersTabCount] = {"leaders_league_points", "leaders_cars",       "leaders_exp",
                                                "leaders_tournament",    "leaders_garage_cog", "leaders_pvp"};

// Stretches a panel over a fraction of its parent: with zero offsets the edges lie exactly on the
// anchors. The object must already have a RectTransform, as the result is used without a null
// check.
void Place(GameObject& object, ui::Vector2 min, ui::Vector2 max) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->offsetMin = rect->offsetMax = {0, 0};
}

template <typename Row>
void BuildRow(GameObject& root, bool recycled) {
    // A recycled row is built on a bare root, so it gets its own rectangle and the scroller's item
    // component. The holder of a pinned row is a panel that already has a rectangle.
    if (recycled) {
        auto& rect = root.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        // Hangs from the top middle of the list: -500 to 500 makes it 1000 wide and -64 to 0 makes
        // it 64 high. These must match the list's width and height set in LeadersBoard.
        rect.offsetMin = {-500, -kRowHeight};
        rect.offsetMax = {500, 0};
        root.AddComponent<InfiniteScrollerItem>();
    }
    auto& row = root.AddComponent<Row>();
    // The same row class serves both uses, and this flag is how it tells them apart.
    row.isPinned = !recycled;

    GameObject& title = ui::AddPanel(root, "Title");
    row.titleParent = title.GetHandle();
    row.titleText = ui::AddLabel(title, "Text").GetHandle<ui::Text>();
    row.prizesParent = ui::AddPanel(title, "Prizes").GetHandle();

    GameObject& entry = ui::AddPanel(root, "Entry");
    row.contentParent = entry.GetHandle();
    // The order counts: the first three positions hold the backgrounds named for the first three
    // places, and the last holds the plain one.
    for (const char* name : {"BgFirst", "BgSecond", "BgThird", "Bg"}) row.bgs.push_back(ui::AddPanel(entry, name).GetHandle());
    row.countText = ui::AddLabel(entry, "Place").GetHandle<ui::Text>();
    row.levelText = ui::AddLabel(entry, "Level").GetHandle<ui::Text>();
    GameObject& flag = ui::AddPanel(entry, "Flag");
    row.flag = flag.GetHandle();
    row.flagText = ui::AddLabel(flag, "Id").GetHandle<ui::Text>();
    row.nameText = ui::AddLabel(entry, "Name").GetHandle<ui::Text>();
    GameObject& car = ui::AddPanel(entry, "CarBlock");
    row.carBlock = car.GetHandle();
    row.carClass = ui::AddImage(car, "Class", false).GetHandle<ui::Image>();
    row.cogText = ui::AddLabel(car, "Cog").GetHandle<ui::Text>();
    for (int i = 0; i < kStars; ++i) row.stars.push_back(ui::AddImage(car, "Star" + std::to_string(i + 1), false).GetHandle<ui::Image>());
    row.rankText = ui::AddLabel(entry, "Rank").GetHandle<ui::Text>();
    row.ratingText = ui::AddLabel(entry, "Rating").GetHandle<ui::Text>();
    row.debugUID = ui::AddLabel(entry, "DebugUID").GetHandle<ui::Text>();
    // Taken as the base row type, so one click handler fits every row kind. The handle is tested
    // at click time because the button's callback may outlast the row.
    const auto self = row.template GetHandle<LeaderLeaguePointsItemController>();
    ui::Button& button = sb::Button(entry, "Car", "leaders_car", [self] {
        if (self) self->OnClickToShowCase();
    });
    row.showcaseButton = button.gameObject().GetHandle();
}

template <typename Row>
std::shared_ptr<engine::Template> RowTemplate(const std::string& path) {
    // The same builder is reachable by path through the registry and directly through the returned
    // template, which the list keeps as its itemTemplate.
    ui::RegisterTemplate(path, [](GameObject& root) { BuildRow<Row>(root, true); });
    auto made = std::make_shared<engine::Template>();
    made->build = [](GameObject& root) { BuildRow<Row>(root, true); };
    return made;
}

std::shared_ptr<engine::Template> RowTemplateOf(EnumLeadersTab tab) {
    const std::string path = LeaderItems::ItemTemplate(tab);
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return RowTemplate<LeaderLeaguePointsItemController>(path);
        case EnumLeadersTab::Cars: return RowTemplate<LeaderCarsItemController>(path);
        case EnumLeadersTab::PlayersExp: return RowTemplate<LeaderExpItemController>(path);
        case EnumLeadersTab::TournamentPoints: return RowTemplate<LeaderTournamentPointsItemController>(path);
        case EnumLeadersTab::GarageCarsCOG: return RowTemplate<LeaderGarageCogItemController>(path);
        case EnumLeadersTab::PVP: return RowTemplate<LeaderPvpItemController>(path);
    }
    // Reached only when the value is none of the listed tabs.
    return nullptr;
}

// Adds exactly one child to the parent, the holder that also carries the row component.
// LeadersBoard relies on this when it picks the parent's last child.
void PinnedRow(GameObject& parent, EnumLeadersTab tab) {
    GameObject& holder = ui::AddPanel(parent, "Player" + std::to_string(static_cast<int>(tab)));
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: BuildRow<LeaderLeaguePointsItemController>(holder, false); break;
        case EnumLeadersTab::Cars: BuildRow<LeaderCarsItemController>(holder, false); break;
        case EnumLeadersTab::PlayersExp: BuildRow<LeaderExpItemController>(holder, false); break;
        case EnumLeadersTab::TournamentPoints: BuildRow<LeaderTournamentPointsItemController>(holder, false); break;
        case EnumLeadersTab::GarageCarsCOG: BuildRow<LeaderGarageCogItemController>(holder, false); break;
        case EnumLeadersTab::PVP: BuildRow<LeaderPvpItemController>(holder, false); break;
    }
}

void LeadersBoard(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<LeadersBoardDialogController>();
    const auto self = dialog.GetHandle<LeadersBoardDialogController>();
    ui::AddBlocker(root);

    GameObject& header = ui::AddPanel(root, "Header");
    // The five bands share their edges and fill the full height: buttons up to 0.12, the player's
    // row to 0.25, lists to 0.7, tabs to 0.85, then the header. When one edge moves, its neighbour
    // must move too.
    Place(header, {0, 0.85f}, {1, 1});
    dialog.dialogTitle = ui::AddLabel(header, "Season").GetHandle<ui::Text>();
    dialog.timer = ui::AddLabel(header, "Timer").GetHandle<ui::Text>();
    dialog.progressBar = ui::AddFilledImage(header, "SeasonProgress").GetHandle<ui::Image>();
    sb::Button(header, "PrevSeason", "leaders_prev_season", [self] {
        if (self) self->OnClicPrevSeason();
    });
    sb::Button(header, "NextSeason", "leaders_next_season", [self] {
        if (self) self->OnClickNextSeason();
    });

    GameObject& tabs = ui::AddPanel(root, "Tabs");
    Place(tabs, {0, 0.7f}, {1, 0.85f});
    for (int i = 0; i < kLeadersTabCount; ++i) {
        GameObject& tab = ui::AddPanel(tabs, "Tab" + std::to_string(i));
        // The marks beside the button: a control's own children are not read out.
        GameObject& active = ui::AddLabel(tab, "Shown", "*").gameObject();
        dialog.activeTabs.push_back(active.GetHandle());
        dialog.disableTabs.push_back(ui::AddPanel(tab, "NotShown").GetHandle());
        // The tab number is captured by value, since the callback runs long after the loop
        // variable is gone.
        sb::Button(tab, "Button", kTabKeys[i], [self, i] {
            if (self) self->OnTab(i);
        });
        dialog.prizeTabs.push_back(ui::AddLabel(tab, "Prizes", "!").gameObject().GetHandle());
        dialog.markerTabs.push_back(ui::AddPanel(tab, "Marker").GetHandle());
    }

    GameObject& lists = ui::AddPanel(root, "Lists");
    Place(lists, {0, 0.25f}, {1, 0.7f});
    for (int i = 0; i < kLeadersTabCount; ++i) {
        ui::ScrollRect& scroll = ui::AddScrollView(lists, "List");
        scroll.horizontal = false;
        scroll.vertical = true;
        auto& list = scroll.gameObject().AddComponent<InfiniteScrollerController>();
        // The list does not start by itself and begins with no items; it has nothing to show until
        // the controller gives it a count.
        list.isInitializeUponStarting = false;
        list.itemTemplate = RowTemplateOf(static_cast<EnumLeadersTab>(i));
        list.height = static_cast<int>(kRowHeight);
        list.width = 1000;
        list.countVirtualItems = 0;
        dialog.scrollers.push_back(scroll.gameObject().GetHandle());
        dialog.infiniteScrollers.push_back(list.GetHandle<InfiniteScrollerController>());
        // Every list starts hidden, as do the pinned rows below, so no tab shows before one is
        // chosen.
        scroll.gameObject().SetActive(false);
    }

    GameObject& players = ui::AddPanel(root, "Me");
    Place(players, {0, 0.12f}, {1, 0.25f});
    for (int i = 0; i < kLeadersTabCount; ++i) {
        PinnedRow(players, static_cast<EnumLeadersTab>(i));
        // This is the holder PinnedRow has just added; adding another child to the panel between
        // the two lines would pick the wrong object.
        GameObject& holder = *players.children().back();
        // Looked up by the base row type, which finds whichever derived row the tab uses.
        dialog.playerItems.push_back(holder.GetComponent<LeaderLeaguePointsItemController>()->GetHandle<LeaderLeaguePointsItemController>());
        holder.SetActive(false);
    }

    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Place(buttons, {0, 0}, {1, 0.12f});
    sb::Button(buttons, "Me", "leaders_me", [self] {
        // Reads the tab at the time of the click, so this one button serves whichever tab is open.
        if (self) self->OnClickPlayer(static_cast<int>(self->currentTab));
    });
    sb::Button(buttons, "Map", "leaders_map", [self] {
        if (self) self->OnClickToMap();
    });
    GameObject& debug = ui::AddPanel(buttons, "Debug");
    sb::Button(debug, "DebugComplete", "leaders_debug_complete", [self] {
        if (self) self->OnClickDebugComplete();
    });
    // The button sits in a panel of its own, so the controller can switch the debug part on or off
    // as a whole.
    dialog.debugItems.push_back(debug.GetHandle());

    // Last, so that it covers the rest while a tab loads.
    GameObject& preloader = ui::AddPanel(root, "Preloader");
    ui::AddBlocker(preloader);
    sb::LocalizedLabel(preloader, "Text", "loading");
    dialog.preloader = preloader.GetHandle();
    preloader.SetActive(false);
}

}  // namespace

void LeadersBoardDialogController::RegisterTemplates() {
    ui::RegisterTemplate(kTemplatePath, LeadersBoard);
}
