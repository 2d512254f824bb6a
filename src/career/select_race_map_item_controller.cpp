/** @file select_race_map_item_controller.cpp A sector's lock, its filling, its draws and the replacement of the last map race's token. */
#include "career/select_race_map_item_controller.h"

#include <algorithm>

#include "career/select_race_map_controller.h"
#include "career/select_race_map_token.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/graphic.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// A missing name and an unknown one both give nullopt; Unfit then rejects the token, and
// ReplaceLastToken chooses no track for it.
std::optional<RaceOrigin> ParseOrigin(const std::optional<std::string>& name) {
    for (const auto& [value, text] : kRaceOriginNames)
        if (name && text == *name) return value;
    return std::nullopt;
}

void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

const std::string kLog = "[SelectRaceMap] ";

}  // namespace

// Returns null for an index outside the marker points, so a record with a bad index cannot read
// past the vector.
engine::GameObject* SelectRaceMapItemController::Spot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= markerPoints.size()) return nullptr;
    return markerPoints[static_cast<std::size_t>(index)].Get();
}

// Runs at each enabling of the map, so its steps have to bear repetition: the unlock is stored
// once, filling happens only while the sector has no tokens, and a replacement only while a last
// race is recorded.
void SelectRaceMapItemController::Initialize(int leaguePoints, SelectRaceMapController* map, bool clear) {
    cups = leaguePoints;
    controller = map ? map->GetHandle<SelectRaceMapController>() : engine::Handle<SelectRaceMapController>{};
    if (clear) markerDatas.clear();
    const std::string title = LocalizationManager::Get(sector.titleKey);
    for (const auto& text : titles)
        if (auto* label = text.Get()) label->text = title;
    auto* p = GlobalData::Profile();
    if (!p) return;
    auto& opened = p->RaceMapUnlockSectors;
    // An opened sector stays open even if the points fall later. With a threshold of 500, a player
    // who reached 520 and dropped to 480 is short, but the id is in the profile, so locked_ stays
    // false.
    const bool wasOpened = std::find(opened.begin(), opened.end(), sector.id) != opened.end();
    const bool short_ = cups < sector.cupsUnlock;
    if (!wasOpened && !short_) {
        opened.push_back(sector.id);
        Save();
    }
    locked_ = short_ && !wasOpened;
    // The open part is active in both states; only the lock and the two titles switch.
    if (auto* o = sectorOpen.Get()) o->SetActive(true);
    if (auto* l = sectorLock.Get()) l->SetActive(locked_);
    if (auto* t = titleLock.Get()) t->SetActive(locked_);
    if (auto* t = titleOpen.Get()) t->SetActive(!locked_);
    if (auto* text = textCupsForUnlock.Get()) text->text = std::to_string(sector.cupsUnlock);
    // The check for empty keeps a second enabling from adding the same tokens and views again.
    if (!locked_ && markerDatas.empty()) Fill();
    // Comes after Fill, because ReplaceLastToken looks for the raced token in markerDatas. In a
    // freshly built dialog that list is still empty before Fill, and the record would be dropped
    // with nothing replaced.
    if (p->LastRaceMapTokenData && p->LastRaceMapTokenData->sectorID == sector.id) ReplaceLastToken();
}

// Returns the first reason that applies, and Fill prints it in its warning. The kind is checked
// before the track because the list of allowed tracks depends on it.
std::string SelectRaceMapItemController::Unfit(const SelectRaceMapTokenData& token,
                                               const std::vector<SelectRaceMapTokenData>& taken) const {
    const auto origin = ParseOrigin(token.raceOrigin);
    if (!origin || !sector.Offers(*origin)) return "a kind the sector does not offer";
    const auto complexity = RaceMapMarks::Parse(token.complexityType.value_or(""));
    if (!complexity || *complexity == ComplexityType::AUTO) return "no difficulty of the map";
    const auto& tracks = sector.TracksOf(*origin);
    if (std::find(tracks.begin(), tracks.end(), token.track.value_or("")) == tracks.end())
        return "a track the sector does not offer for its kind";
    if (token.markerIndex < 0 || token.markerIndex >= sector.spots) return "a spot the sector does not have";
    // Of two saved tokens on one spot, the one earlier in the profile's list stays, since taken
    // holds only those accepted so far.
    if (std::any_of(taken.begin(), taken.end(), [&](const auto& t) { return t.markerIndex == token.markerIndex; }))
        return "a spot already taken";
    if (taken.size() >= 3) return "a fourth token";
    return {};
}

// Brings the profile's list and the sector into line: saved tokens that no longer fit are erased,
// the others are kept, and new ones are drawn until there are three.
void SelectRaceMapItemController::Fill() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    std::vector<SelectRaceMapTokenData> taken;
    bool dropped = false;
    auto& saved = p->RaceMapTokens;
    for (auto it = saved.begin(); it != saved.end();) {
        // The profile keeps the tokens of all sectors in one list, so those of other sectors are
        // passed over untouched.
        if (it->sectorID != sector.id) {
            ++it;
            continue;
        }
        if (const std::string why = Unfit(*it, taken); !why.empty()) {
            Console::Warning(kLog + std::string("a saved token of ") + sector.id + " is dropped: " + why + " (" +
                             it->raceOrigin.value_or("") + ", " + it->complexityType.value_or("") + ", " +
                             it->track.value_or("") + ", spot " + std::to_string(it->markerIndex) + ")");
            // erase returns the next element, so the iterator must not be advanced again here.
            it = saved.erase(it);
            dropped = true;
            continue;
        }
        // Set before copying, so both the saved record and the copy are marked as not animated;
        // tokens from DrawToken are marked for animation instead.
        it->SetAnimate(false);
        taken.push_back(*it);
        ++it;
    }
    if (dropped) Save();
    // Each draw sees the tokens accepted so far and so avoids their kinds and spots. The break is
    // needed because a draw that fails adds nothing, and the loop would not end.
    while (taken.size() < 3) {
        auto token = DrawToken(taken);
        if (!token) {
            Console::Warning(kLog + sector.id + " keeps " + std::to_string(taken.size()) + " tokens: nothing left to draw");
            break;
        }
        taken.push_back(*token);
    }
    for (const auto& record : taken) {
        markerDatas.push_back(record);
        CreateView(record);
    }
}

// With five spots, a start at 3 and tokens on 3 and 4, it tries 3, 4 and then 0, and returns 0.
// The count is at least 1, so the modulo never divides by zero.
int SelectRaceMapItemController::ChooseFreeSpot(const std::vector<SelectRaceMapTokenData>& present) const {
    const int count = std::max(1, sector.spots);
    const int start = engine::Random::Range(0, count);
    int index = start;
    for (int step = 0; step < count; ++step) {
        if (std::none_of(present.begin(), present.end(), [index](const auto& t) { return t.markerIndex == index; }))
            return index;
        index = (index + 1) % count;
    }
    return start;
}

std::string SelectRaceMapItemController::ChooseTrack(RaceOrigin origin,
                                                     const std::vector<SelectRaceMapTokenData>& present) const {
    std::vector<std::string> list;
    const auto& config = GlobalData::Configurations;
    // Without a configuration no track counts as known, and the result is empty.
    for (const auto& id : sector.TracksOf(origin)) {
        const bool known = config && std::any_of(config->Tracks.begin(), config->Tracks.end(),
                                                 [&id](const TrackConfig& t) { return t.id == id; });
        if (known) {
            list.push_back(id);
        } else {
            Console::Warning(kLog + sector.id + ": the track " + id + " is not in the configuration, left out");
        }
    }
    if (list.empty()) return {};
    std::vector<std::string> left = list;
    // Each present token, whatever its kind, takes out one matching entry. From a, b and c with
    // tokens on a and c, only b is left; from a and b with both in use nothing is left, so the
    // whole list serves again.
    for (const auto& token : present) {
        auto found = std::find(left.begin(), left.end(), token.track.value_or(""));
        if (found != left.end()) left.erase(found);
    }
    if (left.empty()) left = list;
    return Extensions::GetRandom(left);
}

// The profile changes only when a draw succeeds; a failed one returns before anything is appended
// or saved.
std::optional<SelectRaceMapTokenData> SelectRaceMapItemController::DrawToken(
    const std::vector<SelectRaceMapTokenData>& present, const SelectRaceMapTokenData* removed) {
    std::vector<RaceOrigin> kinds;
    for (RaceOrigin origin : sector.raceOrigins)
        if (std::none_of(present.begin(), present.end(), [origin](const auto& t) {
                return t.raceOrigin == ConvertUtils::ConvertToString(origin);
            }))
            kinds.push_back(origin);
    // ReplaceLastToken passes a list that still holds the raced token. If the sector offers three
    // kinds and all are present, none is free and the raced kind returns; with a fourth kind
    // offered, that one is drawn instead.
    if (kinds.empty() && removed)
        if (auto origin = ParseOrigin(removed->raceOrigin)) kinds.push_back(*origin);
    if (kinds.empty()) return std::nullopt;
    SelectRaceMapTokenData token;
    token.sectorID = sector.id;
    token.markerIndex = ChooseFreeSpot(present);
    const RaceOrigin origin = Extensions::GetRandom(kinds);
    token.raceOrigin = ConvertUtils::ConvertToString(origin);
    token.complexityType = "VERY_EASY";
    token.track = ChooseTrack(origin, present);
    // Checked before the append, so a token without a track does not reach the profile.
    if (token.track->empty()) return std::nullopt;
    token.SetAnimate(true);
    if (auto* p = GlobalData::Profile()) p->RaceMapTokens.push_back(token);
    Save();
    return token;
}

// Swaps the raced token in three places: the profile's list, markerDatas and the views. Each path
// that finds a record also resets LastRaceMapTokenData, so one race leads to one replacement.
void SelectRaceMapItemController::ReplaceLastToken() {
    auto* p = GlobalData::Profile();
    if (!p || !p->LastRaceMapTokenData) return;
    const SelectRaceMapTokenData last = *p->LastRaceMapTokenData;
    const int spot = last.markerIndex;
    auto atSpot = [&](const SelectRaceMapTokenData& t) { return t.markerIndex == spot; };
    if (std::none_of(markerDatas.begin(), markerDatas.end(), atSpot)) {
        Console::Warning(kLog + "the last map race's spot " + std::to_string(spot) + " of " + sector.id +
                         " holds no token: nothing to replace");
        p->LastRaceMapTokenData.reset();
        Save();
        return;
    }
    // The win is used up here, so it cannot raise a second token later.
    const bool won = p->LastRaceMapResult;
    if (won) p->LastRaceMapResult = false;
    auto* map = controller.Get();
    if (map) map->HidePanelImmediately();
    SelectRaceMapToken::selectedToken = {};
    auto& saved = p->RaceMapTokens;
    // Sector and spot are compared together, because spot numbers repeat from sector to sector in
    // the shared list.
    if (auto first = std::find_if(saved.begin(), saved.end(),
                                  [&](const auto& t) { return t.sectorID == last.sectorID && t.markerIndex == spot; });
        first != saved.end())
        saved.erase(first);
    std::optional<SelectRaceMapTokenData> next;
    // A win below HARD keeps the kind and goes one step up, from VERY_EASY to NORMAL or from
    // NORMAL to HARD. A loss, or a win on HARD, draws a new token that starts at VERY_EASY.
    if (won && last.complexityType != "HARD") {
        SelectRaceMapTokenData token;
        token.sectorID = last.sectorID;
        // markerDatas still contains the raced token, so the new one moves to a different spot
        // while any is free: with tokens on 0, 1 and 2 of five spots, it gets 3 or 4.
        token.markerIndex = ChooseFreeSpot(markerDatas);
        token.raceOrigin = last.raceOrigin;
        token.complexityType = last.complexityType == "VERY_EASY" ? "NORMAL"
                               : last.complexityType == "NORMAL"  ? "HARD"
                                                                  : last.complexityType;
        const auto origin = ParseOrigin(last.raceOrigin);
        token.track = origin ? ChooseTrack(*origin, markerDatas) : std::string();
        token.SetAnimate(true);
        if (!token.track->empty()) {
            // This branch appends to the profile itself; in the other one DrawToken has already
            // done so.
            saved.push_back(token);
            next = token;
        }
    } else {
        next = DrawToken(markerDatas, &last);
    }
    if (!next) Console::Warning(kLog + sector.id + " keeps one token fewer: nothing left to draw");
    p->LastRaceMapTokenData.reset();
    if (next) markerDatas.push_back(*next);
    // The new token was added at the end, so the first match is the raced one even if both share a
    // spot.
    if (auto first = std::find_if(markerDatas.begin(), markerDatas.end(), atSpot); first != markerDatas.end())
        markerDatas.erase(first);
    Save();
    // Done before CreateView, so the new view cannot be the one found. Views already being
    // destroyed are skipped.
    if (engine::GameObject* place = Spot(spot))
        for (engine::GameObject* child : place->children())
            if (auto* view = child->GetComponent<SelectRaceMapToken>(); view && !view->isDestroy) {
                view->DestroySelf();
                break;
            }
    if (next) CreateView(*next);
}

// If the spot or the template is missing, the token stays in the data and simply has no view.
void SelectRaceMapItemController::CreateView(const SelectRaceMapTokenData& record) {
    engine::GameObject* place = Spot(record.markerIndex);
    if (!place) return;
    engine::GameObject* view = ResourcesManager::InstantiateTemplate(place, markerToken);
    if (!view) return;
    // Named by sector and kind, so input can name a race whatever its spot and track.
    view->SetName(sector.id + " " + record.raceOrigin.value_or(""));
    if (auto* token = view->GetComponent<SelectRaceMapToken>()) {
        token->raceMap = controller;
        token->Initialize(record, LocalizationManager::Get(sector.titleKey));
    }
}

// Removes views only; the records are cleared by OnClickDebugBtnRefresh and by Initialize with
// clear set.
void SelectRaceMapItemController::ClearAllMarkers() {
    for (const auto& point : markerPoints)
        if (engine::GameObject* place = point.Get())
            for (engine::GameObject* child : place->children()) engine::Engine::Current().Destroy(*child);
}
