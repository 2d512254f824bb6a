/** @file card_part_slot_container.cpp A slot shows the active car's card of its index and takes the tutorial's presses. */
#include "garage/cards/card_part_slot_container.h"

#include <string>

#include "core/event_manager.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/card_part_container.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

// Keeps a slot's widget and view model in step with the card the active car holds at `slotIndex`.
// `UpdateSlot` reads the id, fills or hides the widget and refreshes the context, then leaves the
// final visibility and the install animation to `UpdateCardVisible`. Tutorial events count slots
// from 1, so slot 0 answers to "TUTORIAL_PART_SLOT_01".
std::string TutorialEvent(int k) { return "TUTORIAL_PART_SLOT_0" + std::to_string(k); }

}  // namespace

// Called from each update as well as from `Start`, since an update may come first. Until a context
// is found, each call looks again.
void CardPartSlotContainer::TakeContext() {
    if (context) return;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarCardSlotContext>();
    if (!context) return;
    context->Initialize(slotIndex);
    // This calls back into `TakeContext`, which returns at once because `context` is already set.
    UpdateCardVisible(false);
}

void CardPartSlotContainer::Start() { TakeContext(); }

void CardPartSlotContainer::OnEnable() {
    for (int k = 1; k <= 6; ++k)
        EventManager::AddEventListener(TutorialEvent(k), Events::EventHandler::Bind(this, &CardPartSlotContainer::OnTutorial));
}

void CardPartSlotContainer::OnDisable() {
    for (int k = 1; k <= 6; ++k)
        EventManager::RemoveEventListener(TutorialEvent(k),
                                          Events::EventHandler::Bind(this, &CardPartSlotContainer::OnTutorial));
}

void CardPartSlotContainer::OnTutorial(Events::Event& e) {
    if (e.Type() == TutorialEvent(slotIndex + 1)) OnClickFilter();
}

void CardPartSlotContainer::UpdateCardVisible(bool _withAnimation) {
    TakeContext();
    // Without a context the slot counts as empty and its widget is hidden.
    const bool filled = context && !context->IsEmtpy.Get();
    if (auto* widget = card.Get()) widget->gameObject().SetActive(filled);
    if (_withAnimation && filled)
        if (auto* animator = cardAnimation.Get()) animator->Play(kInstallState);
}

void CardPartSlotContainer::UpdateSlot(bool _showAnimatedMarkers, bool _withAnimation) {
    TakeContext();
    std::string id;
    if (GlobalData::UserProfile)
        if (auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile))
            id = car->UpgradeCards[static_cast<std::size_t>(slotIndex)].value_or("");
    if (auto* widget = card.Get()) {
        // An empty slot only hides the widget, which keeps its previous card.
        if (!id.empty()) widget->UpdateWith(id);
        widget->gameObject().SetActive(!id.empty());
    }
    // Must precede `UpdateCardVisible`, which reads `IsEmtpy` from the context.
    if (context) context->Update(_showAnimatedMarkers);
    UpdateCardVisible(_withAnimation);
}

void CardPartSlotContainer::OnClickFilter() {
    // Iterates over a copy, so a handler may add or remove handlers while it runs.
    for (auto& action : std::vector(OnClickFilterAction))
        if (action) action(*this);
}
