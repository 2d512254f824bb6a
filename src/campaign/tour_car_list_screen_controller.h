/** @file tour_car_list_screen_controller.h The screen `TourCarListScreen`: the cars a league race can take, owned first, each leading to its garage. */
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
#include "garage/state/car_context_global.h"
#include "ui/screen_controller.h"

class TourCarListScreenController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/TourCarListScreen";

    /// Where the car buttons go.
    engine::Handle<engine::GameObject> carsParent;
    /// The cars listed, in list order.
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    std::function<void(const std::string& model)> OnSelect;

    /// The work is done by the two set-ups below.
    void Initialize(const std::any& data) override;
    /// Every active car; a press opens the league garage for it, keeping history.
    void InitializeArena();
    /// Every active car; a press opens the tour garage for it, keeping history, handed the mission.
    void InitializeTour(const TourConfig& mission);
    void OnClickReturn();
    /// Behind the default splash, the map, with every dialog closed.
    void OnClickHome();
    /// The chosen car's way on for the active car model.
    void OnClickNext();
    /// An unowned car whose blueprints are enough starts its claim; any other car goes to `OnSelect`.
    void OnCarSelected(const std::shared_ptr<CarContextGlobal>& car);
    /// Whether an unowned car can be claimed now; a row whose default stars point past its
    /// blueprint steps cannot (logged).
    static bool CanClaimFromList(const CarConfig& row, int blueprints);

    /// Owned cars by rising rating, then the others by rising rating; only active models.
    static std::vector<std::shared_ptr<CarContextGlobal>> SortedCars();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowList();
    void OpenArenaGarage(const std::string& model);
    void OpenTourGarage(const std::string& model, const TourConfig& mission);
    engine::Routine Claim(std::string model);
    engine::Routine Home();
};
