/** @file tournament_car_item.h One car of the tournament car list: its picture, its tournament cog and card set. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/car_data.h"
#include "profile/race_progress_data.h"

class TournamentCarSlotItem;

class TournamentCarItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/TournamentCarItem";

    engine::Handle<engine::ui::RawImage> image;
    std::vector<engine::Handle<TournamentCarSlotItem>> slots;
    /// "{name}  {cog} + {bonus}": the button's label.
    engine::Handle<engine::ui::Text> cogText;
    engine::Handle<engine::GameObject> lockedGo, selectedGo;
    std::function<void(TournamentCarItem&)> clickHandler;
    std::shared_ptr<DataModel::CarData> carData;
    int cogBase = 0;
    bool isLocked = false;
    DataModel::CardSet cards;
    /// One for all car items; empty once that item is gone.
    static inline engine::Handle<TournamentCarItem> selectedCurrent;

    void Initialize(const DataModel::TournamentData& record, std::shared_ptr<DataModel::CarData> car);
    void Select();
    void Deselect();
    void ClickHandler();

protected:
    void OnDestroy() override;
};
