/** @file tour_car_list_screen_controller.h The screen `TourCarListScreen`: the cars a tour mission or a league race can take, owned first, each leading to its garage. */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/screen_controller.h"

class TourCarListComponent;

class TourCarListScreenController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/TourCarListScreen";

    /// The list; the component on the screen's own object when not set.
    engine::Handle<TourCarListComponent> carsList;

    /// The work is done by the two set-ups below.
    void Initialize(const std::any& data) override;
    /// Every active car; a press opens the league garage for it, keeping history.
    void InitializeArena();
    /// Every active car; a press opens the tour garage for it, keeping history, handed the mission.
    void InitializeTour(const TourConfig& mission);
    void OnClickReturn();
    /// Behind the default splash, the map, with every dialog closed.
    void OnClickHome();
    /// The list's way on for the active car model.
    void OnClickNext();

    /// The models both lists may show: every active car row, in table order (logged).
    static std::vector<std::string> TourModels();

protected:
    void OnEnable() override;
    void Update() override;

private:
    TourCarListComponent* List();
    void ShowList(std::function<void(const std::string&)> onSelect);
    void OpenArenaGarage(const std::string& model);
    void OpenTourGarage(const std::string& model, const TourConfig& mission);
    engine::Routine Home();
};
