/** @file reflection_probes_controller.cpp Registration of the probes' service. */
#include "car/look/effects/reflection_probes_controller.h"

#include "core/service_locator.h"

// Publishes the component in the service locator while it lives.
void ReflectionProbesController::Awake() { ServiceLocator::Register<ReflectionProbesController>(this); }

void ReflectionProbesController::OnDestroy() {
    // A newer controller may have taken the slot; its registration must stay.
    if (ServiceLocator::Resolve<ReflectionProbesController>() == this) ServiceLocator::Deregister<ReflectionProbesController>();
}
