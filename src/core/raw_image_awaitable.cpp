/** @file raw_image_awaitable.cpp Shows a picture that may arrive after the view was built. */
#include "core/raw_image_awaitable.h"

void RawImageAwaitable::Initialize(std::shared_ptr<Texture2DSourceAwaitable> holder) {
    StopListening();
    source = std::move(holder);
    if (!source) return;
    if (source->Source && target) target->texture = source->Source;
    // The holder may outlive this component, so the listener must not reach a destroyed one.
    subscription_ = source->SourceLoaded.Add([self = GetHandle<RawImageAwaitable>()] {
        if (self) self->isDirty = true;
    });
}

void RawImageAwaitable::Update() {
    if (!isDirty) return;
    isDirty = false;
    if (target) target->texture = source ? source->Source : nullptr;
}

void RawImageAwaitable::OnDestroy() { StopListening(); }

void RawImageAwaitable::StopListening() {
    if (source && subscription_ != 0) source->SourceLoaded.Remove(subscription_);
    subscription_ = 0;
}
