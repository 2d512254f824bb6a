/** @file crate_opening_slot_controller.h One timed crate slot: its state, unlock timer and opening price. */
#pragma once

#include <memory>
#include <string>

#include "core/time_span.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "profile/crate_data.h"

namespace Events {
class Event;
}
struct LeagueCratesConfig;
struct BoosterConfig;

/// The four state flags are exclusive: setting one true clears the other three.
class CrateOpeningSlotContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsCanStartOpeningProcess{this, "IsCanStartOpeningProcess"};
    engine::ui::ObservableProperty<bool> IsVoid{this, "IsVoid"};
    engine::ui::ObservableProperty<bool> IsClose{this, "IsClose"};
    engine::ui::ObservableProperty<bool> IsProcess{this, "IsProcess"};
    engine::ui::ObservableProperty<bool> IsOpen{this, "IsOpen"};
    /// The crate's own name: the terminal shows no picture.
    engine::ui::ObservableProperty<std::string> CrateTitle{this, "CrateTitle"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
    engine::ui::ObservableProperty<std::string> FullTimerTitle{this, "FullTimerTitle"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateImage{this, "CrateImage"};
    engine::ui::ObservableProperty<int> OpeningCost{this, "OpeningCost"};
    engine::ui::ObservableProperty<int> OpeningCostSafe{this, "OpeningCostSafe"};

    void SetIsVoid(bool value) { SetState(IsVoid, value); }
    void SetIsClose(bool value) { SetState(IsClose, value); }
    void SetIsProcess(bool value) { SetState(IsProcess, value); }
    void SetIsOpen(bool value) { SetState(IsOpen, value); }

private:
    void SetState(engine::ui::ObservableProperty<bool>& flag, bool value);
};

/// Binds one `CrateSlotData` of the profile (or none: an empty slot). Ticks once a second while
/// enabled; the crate-time booster shortens the unlock while it runs.
class CrateOpeningSlotController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/CrateSlot";
    static void RegisterTemplate();
    /// Records on an index outside 0 to 3, or on an index taken by an earlier record, move to the
    /// lowest free index (logged, saved). True when one moved.
    static bool RepairSlotIndexes();

    engine::Handle<engine::ui::Image> progress;
    /// The slot's one button; its label names the slot on screen.
    engine::Handle<engine::ui::Text> buttonLabel;
    std::shared_ptr<CrateOpeningSlotContext> context;
    const LeagueCratesConfig* config = nullptr;
    TimeSpan timer;
    bool isBoosterCrateTime = false;
    const BoosterConfig* boosterConfig = nullptr;

    void Initialize(DataModel::CrateSlotData* _data);
    /// "Slot {n}" on the slot's button.
    void SetSlotNumber(int number);
    void UpdateContext(bool unused = false);
    void UpdateTimer();
    /// The tap: the info dialog for a closed or unlocking crate, the opening for an unlocked one.
    void OnClickSlot();
    void OnClickSlotClose();
    void OnClickSlotProcess();
    void OnClickSlotOpen();
    void OpenThisCrate();
    void OpenThisCrateForGold();
    /// Ticks from now on, at once and then every second.
    void StartTimer();

    CrateOpeningSlotContext* GetContext() const { return context.get(); }
    /// The bound record, looked up in the profile each time (the slot list may have moved); none
    /// for an empty slot or once the record is gone.
    DataModel::CrateSlotData* GetData() const;
    const LeagueCratesConfig* GetConfig() const { return config; }
    float Fill() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeStatus(Events::Event& e);
    void OnLocalizationChanged(Events::Event& e);
    void OpenInfo();
    void Open(const char* price);
    /// The unlock time with the booster's divisor, whole seconds.
    int UnlockSeconds(bool boosted) const;
    bool ticking_ = false;
    bool bound_ = false;
    int slotIndex_ = -1;
    std::string id_;
};
