/** @file tour_car_list_component.h The car grid of the tour and league car list: the given models only, owned first, each part by rising rating, scrolled to the active car. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "garage/screens/cars_list.h"

/// A grid laid out along x: the owned block, then the other block. A chosen car goes to
/// `OnSelect`, except an unowned one whose blueprints are enough, which starts its claim.
class TourCarListComponent : public CarsList {
public:
    static constexpr float kItemWidth = 312;

    float scrollLeftOffset = -36;
    float scrollRightOffset = -52;
    /// Seconds of the scroll movement.
    float animationTime = 0.5f;
    /// Width between the two blocks.
    float categoryLabelWidth = 40;
    std::vector<std::string> carModels;
    std::function<void(const std::string& model)> OnSelect;

    using CarsList::Initialize;
    void Initialize(std::vector<std::string> models, std::function<void(const std::string&)> onSelect);
    void OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) override;
    void CheckAndSortGrid() override;
    engine::Routine ShowGrid(int filter) override;
    /// Moves the content towards the tile at x `position` (list place `index`) over `animationTime`.
    engine::Routine ScrollTo(float position, int index);
    /// Each tile's active mark again, and its own car's properties.
    void UpdateCars();

    /// The claimed contexts of `models` by rising rating, then the unclaimed ones by rising rating.
    static std::vector<std::shared_ptr<CarContextGlobal>> Sorted(const std::vector<std::string>& models);
    /// Whether an unowned car can be claimed now; a row whose default stars point past its
    /// blueprint steps cannot (logged).
    static bool CanClaimFromList(const CarConfig& row, int blueprints);
    /// The content's x the scroll heads for, for content width `content`, view width `view`, the
    /// tile's x and list place; `previous` when neither rule applies.
    float ScrollTarget(float content, float view, float position, int index, float previous) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
