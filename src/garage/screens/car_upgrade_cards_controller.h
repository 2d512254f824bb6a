/** @file car_upgrade_cards_controller.h The active car's upgrade screen: six card slots, the inventory of a slot's type, slot levels. */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/graphic.h"
#include "garage/screens/car_upgrade_cards_context.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

// Declares the controller that shows the active car with its card slots and inventory and
// publishes the results through a context. Public handlers take presses and move the selection,
// private helpers redraw from it, and routines carry the steps that have to wait for a fade, a
// scene or the splash. Listeners live from enable to disable, while the display needs `Initialize`
// to have run once.
class CardBlueprintContainer;
class CardPartInventoryContainer;
class CardPartSlotContainer;
class CarParamsInfoPanel;
class UCardComboPanel;

enum class CardFilter { All = 0, Engine = 1, Nitro = 2, Gearbox = 3, Tyre = 4, Steering = 5, Special = 6 };

/// The screen of `CarUpgradeCards` (and of `CarUpgradeCardsTour` once the tour garage opens it):
/// always the profile's active car; its data is not read.
class CarUpgradeCardsController : public ScreenController {
public:
    // Used by the fades of both mode changes; the way back to normal runs two of them in a row.
    static constexpr float kFadeSeconds = 0.25f;
    // This and the next are setting ids passed to the garage camera, so they must match ids that
    // it knows.
    static constexpr const char* kNormalSetting = "upgradefalse";
    static constexpr const char* kShowSetting = "view";
    // The limit is inclusive: a tap exactly this many frames after the last dialog is still
    // ignored.
    static constexpr int kDialogTapFrames = 5;

    engine::ui::Color colorCogDefault{1, 1, 1, 1}, colorProgressDefault{1, 1, 1, 1}, colorPositive{0.3f, 0.8f, 0.2f, 1},
        colorNegative{0.9f, 0.2f, 0.2f, 1}, colorStarUnactive{0.3f, 0.3f, 0.3f, 1};
    engine::Handle<CardBlueprintContainer> blueprint;
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<CarParamsInfoPanel> techInfoPanel;
    engine::Handle<engine::ui::CanvasGroup> normalModePanel, showModePanel, switchCar;
    engine::Handle<CardPartSlotContainer> SlotEngine, SlotNitro, SlotGearBox, SlotTyre, SlotSteering, SlotSpecial;

    // The inventory panel.
    engine::Handle<engine::ui::CanvasGroup> inventory, bgInventory, btnShowModeCanvasGroup;
    float speedAlpha = 3.5f;
    engine::Handle<engine::GameObject> inventoryParent, marketInventoryItem;
    /// The template path of one inventory item.
    std::string inventoryItemTemplate;
    engine::Handle<engine::ui::ScrollRect> scroller;
    engine::Handle<engine::ui::Image> cogDefault, cogAdd;

    // Set in `Awake` and not null from then on, so it is written without a check.
    std::shared_ptr<CarUpgradeCardsContext> context;
    // Turns false as soon as show mode begins, not when its fade ends.
    bool isNormal = true;
    // Position in the manager's car list, or -1 when the car is not there. It holds only for the
    // list's current order, so look it up again after a sort.
    int carIndex = -1;
    // Null when the profile has no active car; handlers test it before use.
    std::shared_ptr<DataModel::CarData> carData;
    // Not owned, and null without a car. Replace it together with `carData`, since the two are
    // read as a pair.
    const CarConfig* carConfig = nullptr;

    std::vector<engine::Handle<CardPartInventoryContainer>> inventoryItems;
    std::string lastSelectSlot;

    void Initialize(const std::any& data) override;

    void OnPrevCar();
    void OnNextCar();
    void OnClickStarsUpgrade();
    void OnClickEvolution();
    void OnClickCarList();
    void OnClickCarListExtended();
    void OnClickCardsInventory();
    void MarketButton();
    void OnMapHandler();
    void OnClickReturn();
    void OnClickReturnToGarageWithCarlist();
    void OnClickShowMode();
    void OnClickNormalMode();
    void OnClickMotorSetter();
    void OnClickSwitchEnv();
    void OnTap(const engine::ui::FingerTap& tap);

    // The card side.
    CardPartInventoryContainer* SelectedCard() const;
    // The setter of the pair: null clears the selection, as `Initialize` does before the first
    // display.
    void SelectedCard(CardPartInventoryContainer* item);
    CardPartSlotContainer* SelectedSlot() const;
    void SelectedSlot(CardPartSlotContainer* slot);
    CardFilter Filter() const { return filter; }
    void Filter(CardFilter value);
    void OnChangeFilter();
    void OnClickFilter(int value);
    // Reached through the click actions that `Initialize` adds to each slot.
    void OnClickSlot(CardPartSlotContainer& slot);
    void OnCardSelect(CardPartInventoryContainer& item);
    void OnClickInstall();
    void OnClickUpgrade();
    void OnClickUpgradeSlot(bool upgradeMax);
    void RefreshSlots(bool withAnimation);
    void ShowChangedParams(const std::string& cardId, bool isShow);
    void RefreshSelectedButtons();
    void RefreshInventory(bool withAnimation);
    void CreateInventory();
    void ClosePanelBlurImidiate();
    void CloseInventory();
    /// The inventory is open exactly while it blocks input.
    bool IsInventoryOpen() const;
    /// The six slots, by slot index.
    std::vector<CardPartSlotContainer*> Slots() const;
    void UpdateCarListAndInventoryMarkers();
    // Runs every second while the screen is enabled, so keep it cheap.
    void UpdateMarketMarker();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine DisplayRoutine();
    engine::Routine CarChangeRoutine();
    engine::Routine ShowModeRoutine();
    engine::Routine NormalModeRoutine();
    engine::Routine OpenInventoryRoutine();
    engine::Routine CloseInventoryRoutine();
    // The target is taken by value because the routine reads it after waiting on the splash, when
    // a reference to the caller's string could be dangling.
    engine::Routine SplashThen(std::string target);
    engine::Routine MapRoutine();
    /// Every routine of the screen stops; the market timer goes on.
    void StopScreenRoutines();
    void DisplayCar();
    void UpdateBlueprints();
    // Expects 1 or -1. A step below minus the number of cars would make the index negative.
    void Browse(int step);
    // Moves the selection but draws nothing and leaves the profile alone; the caller follows with
    // the display.
    void TakeCarAt(int index);
    void RefreshDebugInfo();
    void ShowInventory();
    void AfterInventoryShow();
    void UpdateSelectedSlotInfo();
    void SetInventoryAlpha(float alpha);
    void OpenDialog(const std::string& name);

    void OnCarTechUpdated(Events::Event&);
    void OnCardUpgrade(Events::Event&);
    void OnCardInstall(Events::Event&);
    void OnResourcesChanged(Events::Event&);
    void OnActiveCarChanged(Events::Event&);
    void OnCardDrag(Events::Event&);
    void OnTutorialInstall(Events::Event&);
    void OnTutorialUpgradeDialog(Events::Event&);

    CardFilter filter = CardFilter::All;
    engine::Handle<CardPartInventoryContainer> selectedCard_;
    engine::Handle<CardPartSlotContainer> selectedSlot_;
    /// Set while a car change, a fade or a navigation is under way: presses then act once.
    bool busy_ = false;
    // Set by the ways out of the screen. Only the market route clears it, since that one returns
    // here.
    bool navigating_ = false;
    // Holds the tap listener's token from enable to disable, and 0 in between.
    engine::ui::FingerTapGesture::Token tap_ = 0;
    // Starts far enough back that no dialog seems recent: in frame 0 the distance is 100, well
    // over the limit of 5.
    std::int64_t lastDialogFrame_ = -100;
};
