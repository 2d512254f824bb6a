/** @file championship_item_controller.h One event's card: its conditions, the player's last time and place, and the way in. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/championship/enum_championship_item_type.h"
#include "config/configurations.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "server/network_responses.h"

class SeasonRewardsDialogController;

/// The results dialog ("SeasonRewards") of an event's board answer: the asker's place and time,
/// the event's title and the prizes of that place; `onGranted` runs after the prizes are credited
/// and before their save. None when it cannot open.
engine::Handle<SeasonRewardsDialogController> OpenChampionshipResults(const ResponseTopPlayers& answer,
                                                                      const ChampionshipConfig& event,
                                                                      std::function<void()> onGranted);

/// In the dialog's list (`usingMarkerNew`) the card asks for the player's place and shows its
/// bottom panels; as the leader board's header it shows the event alone.
class ChampionshipItemController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/ChampionshipItem";

    const ChampionshipConfig* config = nullptr;
    std::string id;
    EnumChampionshipItemType type = EnumChampionshipItemType::Next;
    bool usingMarkerNew = false;

    engine::Handle<engine::GameObject> completePanel, currentPanel, bottomResultPanel, bottomCanStartPanel,
        bottomLockedPanel, preloader, starsPanel, bodyCoupe, bodySedan, bodyCrossover, bodySUV, bodyAll, cardAll,
        cardNotAll, cardBrandsPanel, cardRarityPanel, cardRocket, cardZarraza, cardTampa;
    engine::Handle<engine::ui::Text> lastTime, currentPosition, titleRaceType, titleCarRarity;
    std::vector<engine::Handle<engine::ui::Text>> minCOG, maxCOG, cardRarity;
    std::vector<engine::Handle<engine::GameObject>> stars;
    std::vector<engine::Handle<engine::ui::Graphic>> decors;

    void Initialize(const ChampionshipConfig& event, bool markerNew);
    void ReInitialize();
    void UpdateType();
    void UpdateItem();
    void OnClick();
    void OnClickNext();

    /// The ended entries of the card's slot, one results dialog after the other.
    engine::Routine GetPlayerFinishResults();
    engine::Routine ToGarage();

protected:
    void OnDestroy() override;

private:
    engine::Routine PlaceRequest();
    /// Keeps the configuration `config` points into alive.
    std::shared_ptr<const Configurations> holder_;
    engine::RoutineId place_, collect_;
};
