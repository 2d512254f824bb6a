/** @file recipient_reserved_prizes_controller.h Pays the prizes a race reserved once the map is shown again, and lets each fly to its counter. */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "profile/crate_data.h"
#include "profile/resource_item.h"

namespace Events {
class Event;
}
namespace engine {
class GameObject;
}
struct LeagueCratesConfig;

enum class UsingCrateType { TimerCrate = 0, StaticCrate = 1, KeyCrate = 2 };
enum class EnumCurrencyAnimationType { Silver = 0, Gold = 1 };
enum class EnumRatingAnimationType { Player = 0, Car = 1 };

/// Everything is credited in the check, before its save, so leaving the screen mid-flight loses
/// nothing; the flights only time the counters' refresh events.
class RecipientReservedPrizesController : public engine::Component {
public:
    using ResourceItem = DataModel::Constants::ResourceItem;
    static constexpr int kSlots = 4;

    bool silentMode = false;
    UsingCrateType crateType = UsingCrateType::TimerCrate;
    float animationTime = 0.5f;
    /// Others clear it while they animate a change of their own.
    bool usingOnResourcesUpdated = true;

    engine::Handle<engine::GameObject> animationPanel;
    engine::Handle<engine::GameObject> tabBlocker;
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> silverPos;
    engine::Handle<engine::GameObject> goldPos;
    engine::Handle<engine::GameObject> expPos;
    engine::Handle<engine::GameObject> leaguePos;
    engine::Handle<engine::GameObject> carPos;
    /// `leaguePos` when unset.
    engine::Handle<engine::GameObject> chipsPos;
    engine::Handle<engine::GameObject> keyForCratePos;
    /// By slot index.
    std::vector<engine::Handle<engine::GameObject>> cratesPos;
    std::vector<engine::Handle<engine::GameObject>> cratesStaticSlotsPos;

    std::string prefSilver = "Ui/Elements/Particles/Silver";
    std::string prefGold = "Ui/Elements/Particles/Gold";
    std::string prefExp = "Ui/Elements/Particles/Exp";
    std::string prefRating = "Ui/Elements/Particles/Rating";
    std::string prefFlag = "Ui/Elements/Particles/Flag";
    std::string prefLeagueCrate = "Ui/Elements/Particles/LeagueCrate";
    std::string prefChip = "Ui/Elements/Particles/Chip";
    std::string prefKeyForCrate = "Ui/Elements/Particles/KeyForCrate";

    /// The six refresh events, in the counters' order.
    static void UpdateAll();
    /// The league crate row a reserved crate id stands for: the row of that id, else, for a
    /// resource of type "crate", the row of its type in the current league; none otherwise.
    static const LeagueCratesConfig* ResolveCrate(const std::string& id);

    void CheckReservedPrizes();
    void CheckReservedPrizesInSilentMode();
    void OnResourcesUpdated(Events::Event& e);
    /// While the blocker shows or the routine runs.
    bool IsApplying() const { return applying_; }

    const std::vector<ResourceItem>& Prizes() const { return prizes; }
    const std::vector<DataModel::CrateSlotData>& PlacedCrates() const { return leagueCrates; }
    const std::vector<DataModel::CrateSlotData>& SurplusCrates() const { return tmpLeagueCrate; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ApplyPrizes();
    engine::Routine AnimateCurrency(EnumCurrencyAnimationType type, int amount);
    engine::Routine AnimateExp(int amount);
    engine::Routine AnimateRating(EnumRatingAnimationType type, int amount);
    engine::Routine AnimateChips(int amount);
    engine::Routine AnimateLeagueCrate(DataModel::CrateSlotData crate);
    engine::Routine AnimateLeagueCrateFullSlots();
    engine::Routine AnimateKeysForCrate(int amount);
    /// One particle on its flight; none when the template or a point is missing.
    engine::GameObject* Fly(const std::string& pref, engine::GameObject* to, const std::string& sign, int amount,
                            bool showAmount, bool inverse, std::function<void()> arrival, float time, bool scale);
    /// Credits everything of `prizes` (and the chips and keys) and sets the static cup delta.
    void StorePrizes();
    /// Places the won crates into the free slots; the rest goes to `tmpLeagueCrate`.
    void PlaceCrates();
    void SetBlocker(bool shown);
    int Amount(const std::string& id) const;
    /// "RaceLevelUpUser" from the experience noted before the reserve, when a level was passed.
    void OpenLevelUp();

    std::vector<ResourceItem> prizes;
    ResourceItem chips{"chips", 0};
    ResourceItem keysForCrate{"key_for_crate", 0};
    std::vector<DataModel::CrateSlotData> leagueCrates;
    std::vector<DataModel::CrateSlotData> tmpLeagueCrate;
    engine::ui::Vector2 startPosOriginMin;
    engine::ui::Vector2 startPosOriginMax;
    bool applying_ = false;
    /// The player's experience before the reserve was paid; none outside a payment.
    std::optional<int> xpBeforeReserve_;
};
