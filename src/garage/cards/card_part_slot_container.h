/** @file card_part_slot_container.h One slot of the active car on the upgrade screen: its card, its "Install" animation, its taps. */
#pragma once

#include <functional>
#include <memory>

#include "core/event.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "garage/cards/car_card_slot_context.h"

class CardPartContainer;

class CardPartSlotContainer : public engine::Component {
public:
    static constexpr const char* kInstallState = "Install";

    int slotIndex = 0;
    std::shared_ptr<CarCardSlotContext> context;
    engine::Handle<CardPartContainer> card;
    engine::Handle<engine::Animator> cardAnimation;
    /// Every handler added is called, in the order added.
    std::vector<std::function<void(CardPartSlotContainer&)>> OnClickFilterAction;

    void UpdateSlot(bool _showAnimatedMarkers, bool _withAnimation);
    void UpdateCardVisible(bool _withAnimation);
    void OnClickFilter();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTutorial(Events::Event& e);
    void TakeContext();
};
