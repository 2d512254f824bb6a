/** @file pvp_rival_item_controller.h One PvP rival's card: the player, the car with its cog, the race kind and the stake. */
#pragma once

#include <optional>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "profile/pvp_slot.h"

class PvpRivalsDialogController;

class PvpRivalItemController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/PvpRivalItem";
    static constexpr int kStars = 5;

    std::optional<PvpSlot> slotData;
    engine::Handle<PvpRivalsDialogController> controller;
    PvpSlotEnum slot = PvpSlotEnum::Slot01;
    bool isStartRace = false;

    /// Named "Rival1" to "Rival3" by slot once a rival is set.
    engine::Handle<engine::GameObject> button;
    engine::Handle<engine::ui::Text> nickname, level, flag, carModel, carClass, cog, stars, raceKind, rateAmount,
        rateResource;
    engine::Handle<engine::ui::RawImage> carPicture;
    engine::Handle<engine::ui::Image> avatar, rateIcon;

    void Initialize(const PvpSlot* rival, PvpRivalsDialogController* dialog);
    void OnClick();

    /// The localisation key of a race kind's name: empty for a kind PvP does not race.
    static std::string RaceKindKey(const std::string& raceType);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePlayer();
    void UpdateCar();
    void UpdateTypeAndRate();
    engine::Routine ShowCarSelect();
    void OnStartPvp(Events::Event& e);
};
