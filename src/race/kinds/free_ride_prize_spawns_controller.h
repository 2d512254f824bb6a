/** @file free_ride_prize_spawns_controller.h The free ride's prize points and the prizes put on them. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

/// Hands out distinct points until every one has had a prize, then random ones again; the
/// points in use are forgotten each time the component is enabled. Registered in the service
/// locator while enabled.
class FreeRidePrizeSpawnsController : public engine::Component {
public:
    static constexpr const char* kModelPath = "Prefabs/Prizes/";

    std::vector<engine::Handle<engine::GameObject>> points;
    std::vector<int> usingIndexes;
    std::vector<std::string> prizes{"GOLD", "CHIP", "SILVER", "CUPS", "XP"};

    /// The amount of a prize kind: its named constant when the configuration has one, else the
    /// built-in amount; 0 for a kind outside the table.
    static int AmountOf(std::string_view kind);
    /// "prize_gold" and the others; empty for a kind outside the table.
    static std::string ModelOf(std::string_view kind);

    /// `GetRandom`; the component's own object when there are no points.
    engine::GameObject& GetPoint();
    /// A point not yet given a prize while there is one, and marks it as given.
    engine::GameObject& GetRandom();
    /// Puts one prize of a random kind on a point; none when its model cannot be made.
    engine::GameObject* GeneratePrize();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
