/** @file showcase_leaderboard_controller.cpp Showing a top row's player and car, stepping through the rows and the way back. */
#include "garage/screens/showcase_leaderboard_controller.h"

#include <algorithm>
#include <memory>

#include "cameras/orbit/showcase_camera.h"
#include "car/look/places/car_place_showcase_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "core/resources_manager.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/screens/best_car_badge.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/shell_builder.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Shows one leader-board row at a time, reading the board through handles that are resolved again
// at each use. Initialize copies the argument and starts ShowRoutine, which fills the player, car
// and debug parts, places the car and then lifts the splash. PlayerInformation also starts
// SocialRoutine, which polls for the row's profile while the board exists. Prev and Next stop the
// running routines, drop the opened row's details, move currentIndex and start ShowRoutine again,
// so currentIndex and currentTab decide what each part reads. If both boards were set, the season
// board would win.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ShowcaseLeaderboardController::Initialize(const std::any& argument) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // or empty argument leaves the earlier data in place.
    if (const auto* given = std::any_cast<ShowcaseLeaderboardData>(&argument)) data = *given;
    visualInfo = data.visualInfo;
    championshipVisualInfo = data.championshipVisualInfo;
    currentTab = data.currentTab;
    currentIndex = data.curIndex;
    // The last index is the row count less one: 100 rows give 99. With neither board the value is
    // 1, so stepping goes between 0 and 1.
    if (data.dialog)
        maxIndex = data.dialog->GetDBTop100Count(currentTab) - 1;
    else if (data.dialogChampionship)
        maxIndex = data.dialogChampionship->GetDBTop100Count() - 1;
    else
        maxIndex = 1;
    // An empty board gives 0 - 1 = -1. Without this floor Prev would set currentIndex to -1, which
    // PlayerInformation reads as the player's own row.
    maxIndex = std::max<std::int64_t>(maxIndex, 0);
    ScreenController::Initialize(argument);
    // Routines of an earlier showing must end first, or an old SocialRoutine would go on writing
    // into nameText beside the new one.
    StopAllRoutines();
    StartRoutine(ShowRoutine());
}

// The pointer borrows from the details held in visualInfo or championshipVisualInfo and is good
// only until they are reset. It is null after a step, and also when the details carry no car.
// ShowRoutine fetches it after the scene wait and is done with it before the splash wait, so no
// step can come between.
const DataModel::CarData* ShowcaseLeaderboardController::Car() const {
    if (visualInfo && visualInfo->car_data) return visualInfo->car_data.get();
    if (championshipVisualInfo && championshipVisualInfo->car_data) return championshipVisualInfo->car_data.get();
    return nullptr;
}

engine::Routine ShowcaseLeaderboardController::ShowRoutine() {
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_UNCLAIMED);
    PlayerInformation();
    CarInformation();
    DebugInformation();
    const DataModel::CarData* car = Car();
    // Championship details show their cards to everybody, season details only in debug mode.
    // Without a car the whole row is hidden.
    Show(cardPlace, car && (GlobalData::IsDebug || championshipVisualInfo.has_value()));
    // The spot is emptied when there is no car, otherwise the previous row's car would stay beside
    // the new row's name.
    if (CarPlaceShowcaseController::IsInstantiated()) {
        if (car)
            CarPlaceShowcaseController::Instance()->CreateCarSynchronously(*car);
        else
            CarPlaceShowcaseController::Instance()->Clear();
    }
    // The camera is turned once, not at each step. The flag drops only after the turn was really
    // asked for, so a run without a camera leaves it for the next run.
    if (IsFirst && ShowcaseCamera::IsInstantiated()) {
        ShowcaseCamera::Instance()->RotateToTypeId(std::optional<std::string>("showcase"), false, true);
        IsFirst = false;
    }
    // The splash goes last, when the texts and the car have been set, so a half-filled screen is
    // not uncovered.
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
}

void ShowcaseLeaderboardController::PlayerInformation() {
    ShowcaseSeasonBoard* season = data.dialog.Get();
    ShowcaseChampionshipBoard* championship = data.dialogChampionship.Get();
    const std::int64_t i = currentIndex;
    std::int64_t place = 0;
    // A negative index means the player's own row, whose place comes from the board. Other rows
    // count from one: index 0 shows "1".
    if (i < 0)
        place = season ? season->GetPlayerNumber(currentTab) : championship ? championship->GetPlayerNumber() : 0;
    else
        place = i + 1;
    SetText(countText, std::to_string(place));
    if (auto* picture = avatar.Get()) picture->sprite = nullptr;
    const std::optional<std::string> flagId =
        season ? season->GetDBUserFlag(currentTab, i) : championship ? championship->GetDBUserFlag(i) : std::nullopt;
    // A missing flag and an empty id both hide the panel. The text is left alone when there is no
    // id, as it cannot be seen then.
    Show(flag, flagId && !flagId->empty());
    if (flagId) SetText(flagText, *flagId);
    SetText(levelText, season ? season->GetDBLevel(currentTab, i) : championship ? championship->GetDBLevel(i) : "1");
    SetText(nameText,
            season ? season->GetDBUserName(currentTab, i) : championship ? championship->GetDBUserName(i) : "UserName");
    // Each branch sets the text and both icons, because the widgets are reused from row to row:
    // the cars tab has no score, other season tabs show points and the championship shows a time.
    if (season && currentTab == EnumLeadersTab::Cars) {
        SetText(ratingText, "");
        Show(ratingImage, false);
        Show(timeImage, false);
    } else if (season) {
        SetText(ratingText, season->GetDBLeaguePoints(currentTab, i));
        Show(ratingImage, true);
        Show(timeImage, false);
    } else if (championship) {
        SetText(ratingText, championship->GetDBTime(i));
        Show(ratingImage, false);
        Show(timeImage, true);
    } else {
        SetText(ratingText, "");
        Show(ratingImage, false);
        Show(timeImage, false);
    }
    StartRoutine(SocialRoutine());
}

// Repeats until the row's profile has both a name and an image. Boards and the profile are looked
// up afresh in each pass, since during the wait a board may go away or its user list may be
// refilled; a pointer into that list must not be kept across the wait.
engine::Routine ShowcaseLeaderboardController::SocialRoutine() {
    for (;;) {
        ShowcaseSeasonBoard* season = data.dialog.Get();
        ShowcaseChampionshipBoard* championship = data.dialogChampionship.Get();
        // With no board left there is nothing to poll, so the routine ends.
        if (!season && !championship) co_return;
        const std::vector<DataModel::UserProfileLight>* users = nullptr;
        if (season) {
            if (currentTab == EnumLeadersTab::LeaguePoints || currentTab == EnumLeadersTab::Cars ||
                currentTab == EnumLeadersTab::PlayersExp)
                users = &season->Users(currentTab);
        } else {
            users = &championship->users;
        }
        DataModel::UserProfileLight own;
        const DataModel::UserProfileLight* profile = nullptr;
        // The sign is tested before the cast, as -1 would turn into a huge unsigned number. The
        // size test matters too: the user list can be shorter than the row count behind maxIndex.
        if (currentIndex >= 0 && users && static_cast<std::size_t>(currentIndex) < users->size())
            profile = &(*users)[static_cast<std::size_t>(currentIndex)];
        if (!profile) {
            GameSocialAccountUtils::RequestPublicUserPicture(
                [&own](std::shared_ptr<engine::Texture2D> picture) { own.image = std::move(picture); });
            profile = &own;
        }
        // An empty profile name does not overwrite the name that PlayerInformation took from the
        // board.
        if (!profile->userName.empty()) SetText(nameText, profile->userName);
        if (!profile->userName.empty() && profile->image) co_return;
        co_yield engine::WaitForSeconds(0.1f);
    }
}

void ShowcaseLeaderboardController::CarInformation() {
    ShowcaseSeasonBoard* season = data.dialog.Get();
    ShowcaseChampionshipBoard* championship = data.dialogChampionship.Get();
    CarDataBestShortInfo info;
    if (season)
        info = season->GetDBCarDataInfo(currentTab, currentIndex);
    else if (championship)
        info = championship->GetDBCarDataInfo(currentIndex);
    const BestCarBadge badge = BestCarBadge::Of(info);
    badge.PaintClassIcon(carClass.Get());
    SetText(classText, badge.classRow ? LocalizationManager::Get(badge.classRow->name) : "");
    SetText(cogText, std::to_string(info.cog));
    // Clamping keeps both string lengths from going negative. With five star images, 3 gives
    // "***--", 7 gives "*****" and -1 gives "-----".
    const int shown = std::clamp(info.stars, 0, static_cast<int>(stars.size()));
    SetText(starsText, std::string(static_cast<std::size_t>(shown), '*') + std::string(stars.size() - static_cast<std::size_t>(shown), '-'));
    // Star i lights when the count is at least i + 1: with 3 stars, indexes 0 to 2 take the badge
    // colour and 3 and 4 the disabled one.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->color = info.stars < static_cast<int>(i) + 1 ? starDisableColor : badge.colour;
    // The cards come from the opened row's details, not from the board's short info. After a step
    // neither branch runs and the widgets keep their old content; ShowRoutine hides them through
    // cardPlace.
    if (visualInfo && visualInfo->car_data)
        FillCards(visualInfo->car_data->UpgradeCards, visualInfo->ucards);
    else if (championshipVisualInfo && championshipVisualInfo->car_data)
        FillCards(championshipVisualInfo->car_data->UpgradeCards, championshipVisualInfo->ucards);
}

void ShowcaseLeaderboardController::FillCards(
    const std::array<std::optional<std::string>, DataModel::CarData::kSlotCount>& slots,
    const std::vector<DataModel::CarCardData>& records) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* widget = cards[i].Get();
        if (!widget) continue;
        // Widgets beyond the slot array count as empty slots, so the two sizes need not match.
        const std::optional<std::string> id = i < slots.size() ? slots[i] : std::nullopt;
        widget->SetActive(id && !id->empty());
        if (!id || id->empty()) continue;
        auto* card = widget->GetComponent<CardPartContainer>();
        if (!card) continue;
        // Another player's card: their record as they sent it, never the profile's own.
        const auto record = std::find_if(records.begin(), records.end(), [&id](const auto& c) { return c.Id == id; });
        card->UpdateWith(record != records.end() ? static_cast<const DataModel::CarCardDataBase&>(*record)
                                                 : DataModel::CarCardDataBase{id, 1});
    }
}

void ShowcaseLeaderboardController::DebugInformation() {
    // The panel is set before the early return, so it is also hidden when debug mode is off.
    Show(debugPanel, GlobalData::IsDebug);
    if (!GlobalData::IsDebug) return;
    ShowcaseSeasonBoard* season = data.dialog.Get();
    ShowcaseChampionshipBoard* championship = data.dialogChampionship.Get();
    const std::string uid = season ? season->GetDBUID(currentTab, currentIndex) : championship ? championship->GetDBUID(currentIndex) : "";
    const auto social = season ? season->GetUserID(currentTab, currentIndex)
                               : championship ? championship->GetUserID(currentIndex) : std::nullopt;
    SetText(debugUID, uid + " / SN: " + (social ? social->GPGsId.value_or("") : std::string()));
    // Only the first ten characters are kept. Championship rows and stepped-to rows have no
    // visualInfo and show "NA".
    SetText(dateProfileText, visualInfo && visualInfo->created ? visualInfo->created->ToJsonText().substr(0, 10) : "NA");
}

// Wraps at the start: with maxIndex 99, 5 goes to 4 and 0 goes to 99. The own row at -1 also goes
// to 99, and stepping never leads back to it. The details are reset before the restart, or Car()
// would put the old car under the new row.
void ShowcaseLeaderboardController::OnClickPrevCar() {
    StopAllRoutines();
    visualInfo.reset();
    championshipVisualInfo.reset();
    currentIndex = currentIndex - 1 < 0 ? maxIndex : currentIndex - 1;
    StartRoutine(ShowRoutine());
}

// Wraps at the end: with maxIndex 99, 98 goes to 99 and 99 goes to 0. From the own row at -1 it
// goes to 0, the first place.
void ShowcaseLeaderboardController::OnClickNextCar() {
    StopAllRoutines();
    visualInfo.reset();
    championshipVisualInfo.reset();
    currentIndex = currentIndex + 1 > maxIndex ? 0 : currentIndex + 1;
    StartRoutine(ShowRoutine());
}

void ShowcaseLeaderboardController::OnClickClose() { StartRoutine(CloseRoutine()); }

engine::Routine ShowcaseLeaderboardController::CloseRoutine() {
    // The black splash is waited for before the map is asked for, so it covers the change of
    // screen. Without a splash controller the change follows at once.
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::BLACK);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
}

void ShowcaseLeaderboardController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& screen = root.AddComponent<ShowcaseLeaderboardController>();
        // The button callbacks copy this handle rather than a reference to the screen, and test it
        // on each click, because a callback may outlive the controller.
        const auto self = screen.GetHandle<ShowcaseLeaderboardController>();
        engine::GameObject& player = ui::AddPanel(root, "Player");
        screen.countText = ui::AddLabel(player, "Place").GetHandle<ui::Text>();
        screen.avatar = ui::AddImage(player, "Avatar", false).GetHandle<ui::Image>();
        engine::GameObject& flag = ui::AddPanel(player, "Flag");
        screen.flag = flag.GetHandle();
        screen.flagText = ui::AddLabel(flag, "Id").GetHandle<ui::Text>();
        screen.levelText = ui::AddLabel(player, "Level").GetHandle<ui::Text>();
        screen.nameText = ui::AddLabel(player, "Name").GetHandle<ui::Text>();
        screen.ratingImage = ui::AddImage(player, "PointsIcon", false).gameObject().GetHandle();
        screen.timeImage = ui::AddImage(player, "TimeIcon", false).gameObject().GetHandle();
        screen.ratingText = ui::AddLabel(player, "Score").GetHandle<ui::Text>();
        engine::GameObject& car = ui::AddPanel(root, "Car");
        screen.carClass = ui::AddImage(car, "ClassIcon", false).GetHandle<ui::Image>();
        screen.classText = ui::AddLabel(car, "Class").GetHandle<ui::Text>();
        screen.cogText = ui::AddLabel(car, "Rating").GetHandle<ui::Text>();
        screen.starsText = ui::AddLabel(car, "Stars").GetHandle<ui::Text>();
        // The length of this list is also the star maximum in CarInformation, for the text as well
        // as the images.
        for (int i = 0; i < 5; ++i) screen.stars.push_back(ui::AddImage(car, "Star" + std::to_string(i + 1), false).GetHandle<ui::Image>());
        engine::GameObject& cards = ui::AddPanel(root, "Cards");
        // This is the parent of all card widgets, so switching it off hides the row whatever state
        // FillCards left each widget in.
        screen.cardPlace = cards.GetHandle();
        for (std::size_t i = 0; i < kCardSlots; ++i) {
            engine::GameObject& slot = ui::AddPanel(cards, "Card" + std::to_string(i + 1));
            CardTemplates::BuildPart(slot);
            screen.cards.push_back(slot.GetHandle());
        }
        engine::GameObject& debug = ui::AddPanel(root, "Debug");
        screen.debugPanel = debug.GetHandle();
        screen.debugUID = ui::AddLabel(debug, "Uid").GetHandle<ui::Text>();
        screen.dateProfileText = ui::AddLabel(debug, "Created").GetHandle<ui::Text>();
        engine::GameObject& buttons = ui::AddPanel(root, "Buttons");
        sb::Button(buttons, "Prev", "showcase_prev", [self] {
            if (self) self->OnClickPrevCar();
        });
        sb::Button(buttons, "Next", "showcase_next", [self] {
            if (self) self->OnClickNextCar();
        });
        sb::Button(buttons, "Close", "close", [self] {
            if (self) self->OnClickClose();
        });
    });
}
