/** @file card_experience_flight.cpp The particle routine of the card's experience. */
#include "garage/cards/card_experience_flight.h"

#include <string>

#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/resource_particle_animation_controller.h"
#include "ui/screen_controller.h"

namespace CardExperienceFlight {

// Launches a particle labelled with the amount from the card and lets its arrival announce the new
// experience by event. The routine holds the card by handle and resolves it on each pass, ending
// quietly if the card is gone.
engine::Routine Run(engine::GameObject& card, int amount) {
    const auto cardHandle = card.GetHandle();
    constexpr int kCount = 1;
    for (int i = 0; i < kCount; ++i) {
        engine::GameObject* parent = cardHandle.Get();
        if (!parent) co_return;
        // Climbs from the card to the nearest object with a ScreenController and puts the particle
        // under it; if none is found, the card itself stays the parent.
        for (engine::GameObject* o = parent; o; o = o->parent())
            if (o->GetComponent<ScreenController>()) {
                parent = o;
                break;
            }
        auto* particle =
            ResourcesManager::InstantiateTemplate<ResourceParticleAnimationController>(parent, kParticle);
        if (particle) {
            if (auto* text = particle->amountText.Get()) text->text = std::to_string(amount);
            std::function<void()> arrive;
            // Only the first particle carries the callback, so the event would go out once even
            // with a larger kCount.
            if (i == 0) arrive = [] { EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION"); };
            // No profile panel is on any screen yet: the flight ends on the card.
            particle->Initialize(kFlightSeconds, cardHandle.Get(), cardHandle.Get(), std::move(arrive), false, false);
        }
        co_yield engine::WaitForSeconds(0.1f);
    }
}

}  // namespace CardExperienceFlight
