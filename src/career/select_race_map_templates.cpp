/** @file select_race_map_templates.cpp The racing map dialog's tree: header, zoomable map of sectors, side panel; and the token view. */
#include "career/race_map_sector.h"
#include "career/select_race_map_controller.h"
#include "career/select_race_map_item_controller.h"
#include "career/select_race_map_token.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/lists/pinch_zoom_scroll_view.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds one sector's panels and hands their handles to its controller. The lock and the names are
// not set here but in the controller's Initialize, once the points are known.
void Sector(GameObject& parent, const RaceMapSector& data, SelectRaceMapController& map) {
    GameObject& root = ui::AddPanel(parent, data.id);
    auto& sector = root.AddComponent<SelectRaceMapItemController>();
    // Stored by value, so the controller does not depend on the list it was read from.
    sector.sector = data;
    ui::Text& openTitle = ui::AddLabel(root, "TitleOpen");
    sector.titleOpen = openTitle.gameObject().GetHandle();
    GameObject& lockTitle = ui::AddPanel(root, "TitleLock");
    sector.titleLock = lockTitle.GetHandle();
    ui::Text& lockedTitle = ui::AddLabel(lockTitle, "Title");
    sb::LocalizedLabel(lockTitle, "OpensAt", "race_map_opens_at");
    sector.textCupsForUnlock = ui::AddLabel(lockTitle, "Cups").GetHandle<ui::Text>();
    // Both titles get the same name from Initialize, while the lock state decides which of them is
    // visible.
    sector.titles = {openTitle.GetHandle<ui::Text>(), lockedTitle.GetHandle<ui::Text>()};
    GameObject& open = ui::AddPanel(root, "SectorOpen");
    sector.sectorOpen = open.GetHandle();
    // The position in markerPoints is the token's markerIndex, while the names count from one:
    // index 0 is "Spot1". There is one point per configured spot, so any index that Unfit accepts
    // has a place here.
    for (int i = 0; i < data.spots; ++i) sector.markerPoints.push_back(ui::AddPanel(open, "Spot" + std::to_string(i + 1)).GetHandle());
    sector.sectorLock = ui::AddPanel(root, "SectorLock").GetHandle();
    // Has to be the path under which RegisterTemplates registers the token view, since CreateView
    // instantiates by it.
    sector.markerToken = SelectRaceMapToken::kTemplatePath;
    // The map reaches its sectors only through this list. One left out would not be initialized,
    // and a last race in it would be cleared as not on the map.
    map.mapItems.push_back(sector.GetHandle<SelectRaceMapItemController>());
}

void RaceMapDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& map = root.AddComponent<SelectRaceMapController>();
    ui::AddBlocker(root);
    // The buttons capture this handle and test it on each click, so a click after the dialog is
    // gone does nothing.
    const auto self = map.GetHandle<SelectRaceMapController>();
    GameObject& header = ui::AddPanel(root, "League");
    map.arenaTitle = ui::AddLabel(header, "Title").GetHandle<ui::Text>();
    map.currentCups = ui::AddLabel(header, "Cups").GetHandle<ui::Text>();
    map.arenaProgress = ui::AddFilledImage(header, "Progress").GetHandle<ui::Image>();
    sb::Button(header, "Leagues", "race_map_leagues", [self] {
        if (self) self->OnClickLeagueArenaButton();
    });

    ui::ScrollRect& scroll = ui::AddScrollView(root, "Map");
    scroll.gameObject().AddComponent<PinchZoomScrollView>();
    // One row holds every sector, so the whole map stays in view at any zoom.
    GameObject& sectors = ui::AddPanel(*scroll.content.Get(), "Sectors");
    // Sectors are appended in list order, which is also the order in which the map initializes
    // them.
    for (const RaceMapSector& data : RaceMapSectors::LoadBuiltIn()) Sector(sectors, data, map);

    GameObject& panel = ui::AddPanel(root, "RightPanel");
    map.rightPanel = panel.GetHandle();
    // The slides move rightPanel and fade this group, so both handles have to belong to the same
    // object.
    map.rightPanelCanvas = panel.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    map.raceImage = ui::AddImage(panel, "RaceImage", false).GetHandle<ui::Image>();
    map.raceTitle = ui::AddLabel(panel, "RaceTitle").GetHandle<ui::Text>();
    map.raceDescription = ui::AddLabel(panel, "RaceDescription").GetHandle<ui::Text>();
    map.trackImage = ui::AddImage(panel, "TrackImage", false).GetHandle<ui::Image>();
    map.trackTitle = ui::AddLabel(panel, "TrackTitle").GetHandle<ui::Text>();
    map.difficulty = ui::AddLabel(panel, "Difficulty").GetHandle<ui::Text>();
    map.prizeCups = ui::AddLabel(panel, "PrizeCups").GetHandle<ui::Text>();
    sb::Button(panel, "Start race", "race_map_start", [self] {
        if (self) self->OnClickStartRace();
    });

    GameObject& buttons = ui::AddPanel(root, "Buttons");
    sb::Button(buttons, "Return", "race_map_return", [self] {
        if (self) self->OnClickReturn();
    });
    sb::Button(buttons, "Home", "race_map_home", [self] {
        if (self) self->OnClickHome();
    });
    // Offered in debug only, because it deletes the map tokens of every sector from the profile.
    if (GlobalData::IsDebug)
        ui::AddButton(buttons, "Refresh", "Refresh").onClick.AddListener([self] {
            if (self) self->OnClickDebugBtnRefresh();
        });
}

void TokenView(GameObject& root) {
    auto& rect = root.AddComponent<ui::RectTransform>();
    // Both anchors sit at the centre of the spot and the offsets reach half the size each way, so
    // the view keeps its size whatever the spot measures. A size of 100 by 40 would give offsets
    // from (-50, -20) to (50, 20).
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.offsetMin = {-ui::kControlSize.x / 2, -ui::kControlSize.y / 2};
    rect.offsetMax = {ui::kControlSize.x / 2, ui::kControlSize.y / 2};
    root.AddComponent<ui::Image>();
    auto& button = root.AddComponent<ui::Button>();
    auto& token = root.AddComponent<SelectRaceMapToken>();
    token.label = ui::AddLabel(root, "Label").GetHandle<ui::Text>();
    token.canvasGroup = root.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    token.raceTypeImage = ui::AddImage(root, "RaceType", false).GetHandle<ui::Image>();
    GameObject& mark = ui::AddLabel(root, "Selected", "(selected)").gameObject();
    // The mark is a separate object with its own handle, so it can be switched without touching
    // the label.
    token.selected = mark.GetHandle();
    const auto self = token.GetHandle<SelectRaceMapToken>();
    button.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

}  // namespace

// Has to run before the map is opened: the dialog is built from the first template, and the
// sectors instantiate their tokens from the second.
void SelectRaceMapController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_MAP, RaceMapDialog);
    ui::RegisterTemplate(SelectRaceMapToken::kTemplatePath, TokenView);
}
