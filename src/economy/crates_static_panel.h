/** @file crates_static_panel.h The map's four static cup crates: their cups from the races and the discount that moves among them. */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace Events {
class Event;
}
class CrateStaticItem;

class CratesStaticPanel : public engine::Component {
public:
    static constexpr std::array<const char*, 4> kTypes{"silver", "gold", "crown", "magic"};

    bool usingOnResourcesUpdated = true;
    std::string itemTemplate = "Ui/Elements/CrateStatic";
    engine::Handle<engine::GameObject> silverParent;
    engine::Handle<engine::GameObject> goldParent;
    engine::Handle<engine::GameObject> crownParent;
    engine::Handle<engine::GameObject> magicParent;
    std::vector<engine::Handle<CrateStaticItem>> crates;
    int discountH = 1;

    void Initialize();
    void CreateCrates();
    void UpdateCratesProgress(bool withAni);
    /// The rotation, then each item's timer.
    void CheckDiscount();
    void UpdateDiscountTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesUpdated(Events::Event& e);
    void OnLeagueRatingUpdated(Events::Event& e);
};
