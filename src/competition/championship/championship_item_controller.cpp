/** @file championship_item_controller.cpp An event's card: state, contents, the place request, the results collection and the way to the garage. */
#include "competition/championship/championship_item_controller.h"

#include <algorithm>

#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "competition/championship/championship_rules.h"
#include "competition/season_prizes.h"
#include "competition/season_rewards_dialog_controller.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/ui/color_utility.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Drives one event card through its states: open to run, locked, run with a time and place, or
// complete and waiting for its results. UpdateType works out the state from the profile and sets
// the bottom panels; UpdateItem then fills in the event's conditions, so it has to run second. A
// click leads to the login alert, the event's leader board or, on a complete card, the collection
// routine. That routine shows the results dialog of each ended entry of the slot in turn and
// refreshes the card at the end.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

bool Contains(const std::vector<std::string>& list, const char* value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Six digits and the terminator need seven of the eight bytes. Alpha is dropped: 255, 128, 0 gives
// "FF8000".
std::string Hex(engine::Color32 c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

// Joins with a comma and a space, so "a" and "b" give "a, b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += (out.empty() ? "" : ", ") + t;
    return out;
}

}  // namespace

// Stops the place request and the collection, which run on this component. ToGarage is started
// elsewhere and goes on.
void ChampionshipItemController::OnDestroy() { StopAllRoutines(); }

// `event` must belong to the current GlobalData::Configurations: the card keeps a bare pointer to
// it, and `holder_` is what keeps it valid if the global configuration is replaced later.
void ChampionshipItemController::Initialize(const ChampionshipConfig& event, bool markerNew) {
    holder_ = GlobalData::Configurations;
    config = &event;
    usingMarkerNew = markerNew;
    UpdateType();
    UpdateItem();
}

// Meant for cards of the dialog's list: it turns `usingMarkerNew` on, so a header card passed
// through here would start to request a place and answer clicks.
void ChampionshipItemController::ReInitialize() {
    usingMarkerNew = true;
    UpdateType();
    UpdateItem();
}

// Without an event, configurations or a loaded profile it returns early and leaves `type` and the
// panels as they were.
void ChampionshipItemController::UpdateType() {
    const auto& configs = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    if (!config || !configs || !user || !user->UserProfileData) return;
    const DateTime reset = GameDateTime::GetLastDayChampionshipResetTime();
    bool removed = false;
    const bool complete = ChampionshipRules::CheckComplete(*configs, *user->UserProfileData, config->slot, reset, &removed);
    // Tells listeners such as the hub widget to count again, since the check has just changed what
    // they show.
    if (removed) EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
    // The collection calls this when it ends: only the place request is restarted.
    StopRoutine(place_);
    // Completeness is looked up by slot, not by event id, so an ended entry of an earlier event
    // can make today's card of the same slot complete.
    type = ChampionshipRules::CardState(complete, ChampionshipRules::IsOpen(*configs, *config, *user));

    const auto& save = user->UserProfileData->ChampionshipSave;
    const auto own = save.find(std::to_string(config->id));
    // The own entry is found by this event's id. An entry whose time is still 0 counts as not run
    // yet and falls through to the start or locked panel.
    if (own != save.end() && own->second.time > 0) {
        Show(bottomResultPanel, true);
        Show(bottomCanStartPanel, false);
        Show(bottomLockedPanel, false);
        SetText(lastTime, ChampionshipRules::FormatTime(own->second.time, LocalizationManager::Get("sec")));
        // The old place is wiped first, so it can't stand beside a new time while the request is
        // running.
        SetText(currentPosition, "");
        if (usingMarkerNew) place_ = StartRoutine(PlaceRequest());
    } else {
        Show(bottomResultPanel, false);
        // At most one of the two panels shows. On a complete card, and on the leader board's
        // header card, both stay hidden.
        Show(bottomCanStartPanel, usingMarkerNew && type == EnumChampionshipItemType::Current);
        Show(bottomLockedPanel, usingMarkerNew && type == EnumChampionshipItemType::Next);
    }
}

// Asks for one row of the day's board, because the place comes from the answer's `player` part and
// not from the list. UpdateType stops a running request before starting another, so two answers
// never compete for the same text.
engine::Routine ChampionshipItemController::PlaceRequest() {
    if (!config) co_return;
    Show(preloader, true);
    // From the configuration, not `id`: the first `UpdateType` runs before `UpdateItem` sets it.
    const std::string board =
        DataModelUtils::GetChampionshipDailyTopId(std::to_string(config->id), GameDateTime::GetLastDayChampionshipResetTime());
    auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    co_yield NetworkUtils::GetTopPlayers(board, 1, true, answer);
    // Offline the answer holds nothing: no place is shown.
    if (!*answer || !NetworkUtils::IsOnline()) co_return;
    Show(preloader, false);
    // An answer without an own entry is valid and gives an empty text.
    SetText(currentPosition, (*answer)->player ? std::to_string((*answer)->player->place) : std::string());
}

// Reads `type`, so UpdateType has to come first. Can be run again at will, as it sets texts and
// visibility from the configuration and adds nothing.
void ChampionshipItemController::UpdateItem() {
    if (!config) return;
    id = std::to_string(config->id);
    gameObject().SetName(id);
    SetText(titleRaceType, LocalizationManager::Get(config->titleRaceType));
    SetText(titleCarRarity, LocalizationManager::Get(config->titleCarClass));

    // The configured colour has no leading '#', so it is added here. White is used both for an
    // empty value and for one that cannot be parsed.
    const auto titleColour = engine::ui::TryParseHtmlString("#" + (config->titleColor.empty() ? std::string("FFFFFF") : config->titleColor));
    if (auto* t = titleRaceType.Get()) t->color = titleColour.value_or(engine::ui::Color{1, 1, 1, 1});
    // The first rarity alone gives the colour. The emptiness test must come first, as front() on
    // an empty vector is undefined.
    const engine::Color32 rarity = config->carRarity.empty() ? engine::Color32{255, 255, 255, 255}
                                                             : RarityUtils::GetRarityColor(config->carRarity.front());
    const engine::ui::Color rarityColour = engine::ui::ToColor(rarity);
    if (auto* t = titleCarRarity.Get()) t->color = rarityColour;
    for (auto& decor : decors)
        if (auto* g = decor.Get()) g->color = rarityColour;

    Show(starsPanel, config->starsMin >= 1);
    // Lights the stars from the left: with `starsMin` 3 and five objects, indices 0 to 2 show. At
    // 0 the whole panel is hidden above.
    for (std::size_t i = 0; i < stars.size(); ++i) Show(stars[i], static_cast<int>(i) < config->starsMin);

    const bool complete = type == EnumChampionshipItemType::Complete;
    Show(completePanel, complete);
    Show(currentPanel, !complete);
    // The conditions sit out while the card is complete. They are filled in when ReInitialize runs
    // after the collection and the type has changed.
    if (complete) return;
    // A limit below 1 means no limit and leaves the text blank. For example, 250 and 400 read "250
    // <" and "< 400" on either side.
    for (auto& t : minCOG) SetText(t, config->cogMin >= 1 ? std::to_string(config->cogMin) + " <" : std::string());
    for (auto& t : maxCOG) SetText(t, config->cogMax >= 1 ? "< " + std::to_string(config->cogMax) : std::string());
    Show(bodyCoupe, Contains(config->carClass, "class1"));
    Show(bodySedan, Contains(config->carClass, "class2"));
    Show(bodyCrossover, Contains(config->carClass, "class3"));
    Show(bodySUV, Contains(config->carClass, "class4"));
    // An empty class list means that every body is allowed, which has its own picture; otherwise
    // each listed class lights its own.
    Show(bodyAll, config->carClass.empty());
    // Part cards are unrestricted when neither a rarity nor a brand is listed. With one list
    // filled, the other's panel is hidden below.
    const bool allCards = config->partRarity.empty() && config->partBrands.empty();
    Show(cardAll, allCards);
    Show(cardNotAll, !allCards);
    if (allCards) return;
    Show(cardBrandsPanel, !config->partBrands.empty());
    if (!config->partBrands.empty()) {
        Show(cardRocket, Contains(config->partBrands, "ROCKET"));
        Show(cardZarraza, Contains(config->partBrands, "ZARRAZ"));
        Show(cardTampa, Contains(config->partBrands, "TAMPA"));
    }
    Show(cardRarityPanel, !config->partRarity.empty());
    if (!config->partRarity.empty()) {
        std::string text;
        // Builds one rich-text line in which each rarity name is wrapped in its own colour, with
        // ", " between the names but not before the first.
        for (std::size_t i = 0; i < config->partRarity.size(); ++i)
            text += (i ? ", " : "") + std::string("<color=#") + Hex(RarityUtils::GetRarityColor(config->partRarity[i])) + ">" +
                    LocalizationManager::Get(config->partRarity[i]) + "</color>";
        for (auto& t : cardRarity) SetText(t, text);
    }
}

void ChampionshipItemController::OnClick() {
    UiController* ui = UiController::InstanceIfAny();
    // The leader board's header card stands for the board it heads.
    if (!ui || !config || !usingMarkerNew) return;
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    if (type == EnumChampionshipItemType::Complete) {
        // A second click restarts the collection instead of running two side by side, which could
        // open the same entry's results twice.
        StopRoutine(collect_);
        collect_ = StartRoutine(GetPlayerFinishResults());
        return;
    }
    if (auto* board = ui->ShowDialog<ChampionshipLeadersBoardDialogController>(DialogNameConstants::CHAMPIONSHIP_LEADERS_BOARD))
        board->Initialize(*config);
}

// Started through RoutineUtils and not on the card, because ToGarage sends "CLOSE_ALL_DIALOGS"
// halfway, and a routine of the card would be stopped if the card went with its dialog.
void ChampionshipItemController::OnClickNext() { RoutineUtils::Start(ToGarage()); }

engine::Routine ChampionshipItemController::ToGarage() {
    const auto& configs = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    // Worked out before the first wait, because the card may be gone after it; the steps below use
    // this local copy and no member. An empty model is passed on when something is missing.
    const std::string model = configs && user && config ? ChampionshipRules::GarageCarFor(*configs, *config, *user) : std::string();
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Garage, std::any(model));
}

engine::Handle<SeasonRewardsDialogController> OpenChampionshipResults(const ResponseTopPlayers& answer,
                                                                      const ChampionshipConfig& event,
                                                                      std::function<void()> onGranted) {
    const ResponseTopData* own = answer.player ? &*answer.player : nullptr;
    SeasonCompleteDialogData record;
    record.place = own ? own->place : 0;
    // The board holds milliseconds while FormatTime is given seconds, so 83456 becomes 83.456.
    // Without an own entry, place and time are both 0.
    record.resultValue = ChampionshipRules::FormatTime(own ? static_cast<double>(own->value) / 1000.0 : 0.0,
                                                       LocalizationManager::Get("sec"));
    record.resultIcon = "i_time";
    record.title = LocalizationManager::Get("tournament_over");
    record.subTitle = LocalizationManager::Get(event.title);
    // Event titles may hold line breaks for the card; the dialog shows the title on one line.
    std::replace(record.subTitle.begin(), record.subTitle.end(), '\n', ' ');
    // Null when the place earns nothing, which gives an empty prize list, not an error.
    const std::vector<std::string>* prizes = ChampionshipRules::PrizesForPlace(event, record.place);
    record.prizes = prizes ? SeasonPrizes::Parse(*prizes) : std::vector<DataModel::Constants::ResourceItem>{};
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<SeasonRewardsDialogController>(DialogNameConstants::SEASON_COMPLETE_REWARDS) : nullptr;
    // The empty handle tells the caller that nothing opened. `onGranted` is then dropped without
    // being called, so the entry stays in the profile.
    if (!dialog) return {};
    dialog->Initialize(record, "tournamentLeadersBoard", std::move(onGranted));
    return dialog->GetHandle<SeasonRewardsDialogController>();
}

namespace {

/// The results dialog of one ended entry, which leaves with the grant.
engine::Handle<SeasonRewardsDialogController> OpenResults(const ResponseTopPlayers& answer, const ChampionshipConfig& ended,
                                                          const std::string& key, const std::weak_ptr<UserData>& owner) {
    // The entry leaves with the grant, in the save that credits it: a result is paid once, and
    // a dialog left without OK keeps it for a later visit.
    const std::int64_t place = answer.player ? answer.player->place : 0;
    // The prize text is built now and captured by value, as the answer and the event may no longer
    // exist when the player presses OK.
    const std::vector<std::string>* prizes = ChampionshipRules::PrizesForPlace(ended, place);
    const std::string prizeText = prizes ? Joined(*prizes) : std::string();
    return OpenChampionshipResults(answer, ended, [owner, key, place, prizeText] {
        // The profile is held weakly: if it was replaced while the dialog was open, nothing is
        // erased from the new one.
        auto user = owner.lock();
        if (!user || !user->UserProfileData) return;
        user->UserProfileData->ChampionshipSave.erase(key);
        Console::Log("[Championship] Delete complete ID: " + key + ". Place: " + std::to_string(place) + ". Prizes: " + prizeText);
    });
}

}  // namespace

engine::Routine ChampionshipItemController::GetPlayerFinishResults() {
    // The card is read before the first wait only; afterwards it is reached through its handle.
    const auto self = GetHandle<ChampionshipItemController>();
    // A shared copy held for the whole routine: the `ended` pointers below point into it and have
    // to survive the waits.
    const auto configs = GlobalData::Configurations;
    const std::weak_ptr<UserData> owner = GlobalData::UserProfile;
    if (!configs || !config) co_return;
    const int slot = config->slot;
    // A snapshot of the keys. The grant erases entries from ChampionshipSave while the loop is
    // running, so walking the map itself could leave an invalid iterator.
    std::vector<std::string> ids;
    if (auto user = owner.lock(); user && user->UserProfileData)
        ids = ChampionshipRules::EndedEntries(*configs, *user->UserProfileData, slot,
                                              GameDateTime::GetLastDayChampionshipResetTime());
    Console::Log("[Championship] Current ID: " + id + ", SLOT: " + std::to_string(slot) +
                 ", complete with this type: " + Joined(ids));
    for (const std::string& key : ids) {
        const ChampionshipConfig* ended = ChampionshipRules::EventOfKey(*configs, key);
        DateTime start;
        // Looked up again on each pass, as the profile or the entry may have gone during the
        // previous dialog; such a key is skipped. The start time is copied out, so nothing points
        // into the map over the waits.
        if (auto user = owner.lock(); user && user->UserProfileData && user->UserProfileData->ChampionshipSave.contains(key))
            start = user->UserProfileData->ChampionshipSave.at(key).start.ToUniversalTime();
        else
            continue;
        // An entry whose event is not in the configuration has no prizes to look up. It is passed
        // over and stays in the profile.
        if (!ended) continue;
        if (SplashScreenController::IsInstantiated())
            co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, true);
        // The day comes from the entry's own start, not from today. A run started on Monday is
        // looked up on Monday's board, even if the player collects it on Wednesday.
        const std::string board = DataModelUtils::GetChampionshipDailyTopId(key, GameDateTime::GetLastDayChampionshipResetTime(start));
        auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
        co_yield NetworkUtils::GetTopPlayers(board, 1, true, answer);
        // Offline the answer holds nothing: it counts as missing and the entry waits.
        if (!*answer || !NetworkUtils::IsOnline()) {
            if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
            co_return;
        }
        const auto shown = OpenResults(**answer, *ended, key, owner);
        // Noted before the splash is hidden, because the handle can turn empty during that wait.
        const bool opened = static_cast<bool>(shown);
        if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
        // The player may answer the dialog while the splash still fades: a dialog gone by now was
        // opened and closed, not refused.
        if (!opened) co_return;
        // Holds the next entry back until this dialog is closed, so that two results never
        // overlap. The handle is asked again after every wait, as the dialog may have been
        // destroyed.
        for (;;) {
            const SeasonRewardsDialogController* open = shown.Get();
            if (!open || !open->IsOpened()) break;
            co_yield nullptr;
        }
        // A dialog closed without OK kept its entry; the next entry's dialog follows all the same.
        EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
    }
    // Reached when every key has been handled; the early exits skip it. Recomputes the state, so a
    // card with nothing left to collect shows today's event again.
    if (self) self->ReInitialize();
}
