/** @file free_ride_prize_spawns_controller.cpp Spreading the free ride's prizes over their points. */
#include "race/kinds/free_ride_prize_spawns_controller.h"

#include <algorithm>

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/random.h"
#include "race/track/prize_trigger.h"

namespace {

// Deals prizes out over the spawn points: GeneratePrize takes a point, draws a kind, looks up its
// amount and model in a fixed table and makes the prize from a template. The indexes of points
// already given are kept in usingIndexes, which GetRandom reads and extends and enabling clears.
struct PrizeKind {
    std::string_view kind;
    std::string_view constant;
    int amount;
    std::string_view model;
};

// The number is the fallback for a configuration without the named constant. A kind listed in
// `prizes` needs a row here, since without one its model name is empty and no prize is made.
constexpr PrizeKind kKinds[] = {
    {"GOLD", "bonusPrizeGold", 1, "prize_gold"},    {"SILVER", "bonusPrizeSilver", 10, "prize_silver"},
    {"CHIP", "bonusPrizeChip", 1, "prize_chip"},    {"CUPS", "bonusPrizeCups", 5, "prize_cups"},
    {"XP", "bonusPrizeXp", 3, "prize_xp"},
};

const PrizeKind* Find(std::string_view kind) {
    for (const PrizeKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

int FreeRidePrizeSpawnsController::AmountOf(std::string_view kind) {
    const PrizeKind* k = Find(kind);
    if (!k) return 0;
    return ConfigurationsExtensions::HasConstant(k->constant) ? ConfigurationsExtensions::GetConstantInt(k->constant)
                                                              : k->amount;
}

std::string FreeRidePrizeSpawnsController::ModelOf(std::string_view kind) {
    const PrizeKind* k = Find(kind);
    return k ? std::string(k->model) : std::string();
}

engine::GameObject& FreeRidePrizeSpawnsController::GetPoint() { return GetRandom(); }

engine::GameObject& FreeRidePrizeSpawnsController::GetRandom() {
    const int count = static_cast<int>(points.size());
    if (count == 0) return gameObject();
    int index = engine::Random::Range(0, count);
    // Steps on from the drawn index to the next free one, wrapping at the end: with 4 points, 2
    // and 3 used and 2 drawn, it passes 3 and takes 0. With every point used, the bound ends the
    // search after one full round, back at the drawn index.
    for (int step = 0; step < count && std::ranges::find(usingIndexes, index) != usingIndexes.end(); ++step)
        index = (index + 1) % count;
    usingIndexes.push_back(index);
    engine::GameObject* point = points[static_cast<std::size_t>(index)].Get();
    return point ? *point : gameObject();
}

engine::GameObject* FreeRidePrizeSpawnsController::GeneratePrize() {
    // Marks the point as used before the model is known, so a prize that cannot be made still
    // takes up its point.
    engine::GameObject& point = GetPoint();
    const std::string kind = Extensions::GetRandom(prizes);
    const int amount = AmountOf(kind);
    const std::string model = ModelOf(kind);
    engine::GameObject* prize = model.empty() ? nullptr : ResourcesManager::InstantiateTemplate(&gameObject(), kModelPath + model);
    if (!prize) {
        Console::Warning("[FreeRidePrizeSpawnsController] no prize model for \"" + kind + "\"");
        return nullptr;
    }
    prize->SetName("Prize_" + kind);
    // Takes the position from the point but keeps the rotation the prize has from its template.
    engine::PoseMath::Place(*prize, engine::PoseMath::Of(point).position, engine::PoseMath::Of(*prize).rotation);
    // A model without a trigger is still placed, but carries no kind or amount.
    if (auto* trigger = prize->GetComponentInChildren<PrizeTrigger>()) trigger->prize = RaceBonusPrize{kind, static_cast<float>(amount)};
    return prize;
}

void FreeRidePrizeSpawnsController::OnEnable() {
    usingIndexes.clear();
    ServiceLocator::Register<FreeRidePrizeSpawnsController>(this);
}

void FreeRidePrizeSpawnsController::OnDisable() {
    if (ServiceLocator::Resolve<FreeRidePrizeSpawnsController>() == this)
        ServiceLocator::Deregister<FreeRidePrizeSpawnsController>();
}
