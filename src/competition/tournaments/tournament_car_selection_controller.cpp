/** @file tournament_car_selection_controller.cpp Listing the admitted cars and going on to the preparation. */
#include "competition/tournaments/tournament_car_selection_controller.h"

#include <algorithm>
#include <set>
#include <string>

#include "competition/tournaments/tournament_car_item.h"
#include "competition/tournaments/tournament_car_prepare_controller.h"
#include "competition/tournaments/tournament_utils.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Lists the player's cars that the current tournament admits and passes the chosen one to the
// preparation dialog. Initialize takes the run's record and row from the profile, then FilterCars
// rebuilds the rows, sorts them and selects the first unlocked one. Clicks move the shared
// selection in TournamentCarItem, and NextHandler reads the car back from there. Initialize must
// have found a record, or the list stays empty and Next does nothing.
void TournamentCarSelectionController::Initialize() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    tournament = UserProfileExtensions::GetCurrentTournamentData(*p, "", 0);
    const TournamentConfig* row = TournamentUtils::FindConfig(p->CurrentTournamentID);
    if (!row) {
        Console::Warning("[TournamentCarSelectionController] tournament " + p->CurrentTournamentID + " has no row: no cars");
        return;
    }
    tournamentConfig = *row;
    FilterCars();
}

void TournamentCarSelectionController::FilterCars() {
    const auto& user = GlobalData::UserProfile;
    engine::GameObject* parent = itemsParent ? itemsParent.Get() : &gameObject();
    for (engine::GameObject* child : parent->children()) {
        child->SetActive(false);
        engine::Engine::Current().Destroy(*child);
    }
    items.clear();
    if (!user || !tournament) return;
    std::set<std::string> models;
    std::vector<TournamentCarItem*> made;
    for (const auto& car : user->Cars) {
        if (!car || !TournamentUtils::Admits(tournamentConfig, *car)) continue;
        // The first admitted car of a model, in garage order, stands for that model. Admission is
        // tested earlier, so a refused car does not block a later admitted one of the same model.
        if (!models.insert(car->Model.value_or("")).second) continue;
        auto* item = ResourcesManager::InstantiateTemplate<TournamentCarItem>(parent, TournamentCarItem::kTemplatePath);
        if (!item) continue;
        item->Initialize(*tournament, car);
        const auto self = GetHandle<TournamentCarSelectionController>();
        item->clickHandler = [self](TournamentCarItem& clicked) {
            if (self) self->OnCarClickHandler(clicked);
        };
        made.push_back(item);
    }
    // Highest cog first; the stable sort leaves equal cogs in garage order, so 410, 450a, 450b
    // becomes 450a, 450b, 410.
    std::stable_sort(made.begin(), made.end(), [](const auto* a, const auto* b) { return a->cogBase > b->cogBase; });
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Moving each row to the end in sorted order puts the whole list on screen in that order.
        made[i]->gameObject().SetAsLastSibling();
        items.push_back(made[i]->GetHandle<TournamentCarItem>());
    }
    // The selection is static and may still point to an item of an earlier list, so it is dropped
    // even when no car was admitted.
    if (TournamentCarItem* old = TournamentCarItem::selectedCurrent.Get()) old->Deselect();
    // The rows are already sorted, so this picks the unlocked car with the highest cog.
    for (auto* item : made)
        if (!item->isLocked) {
            item->Select();
            break;
        }
}

void TournamentCarSelectionController::OnCarClickHandler(TournamentCarItem& item) {
    if (!item.isLocked) item.Select();
}

void TournamentCarSelectionController::NextHandler() {
    TournamentCarItem* selected = TournamentCarItem::selectedCurrent.Get();
    if (!selected || !selected->carData || !tournament || !UiController::IsInstantiated()) return;
    auto* prepare = UiController::Instance()->ShowDialog<TournamentCarPrepareController>(DialogNameConstants::TOURNAMENT_CAR_PREPARE);
    if (prepare) prepare->Initialize(*tournament, selected->carData);
    Close(true);
}

void TournamentCarSelectionController::CloseHandler() { Close(false); }
