/** @file raw_image_awaitable.h Shows a picture that may arrive after the view was built. */
#pragma once

#include <memory>

#include "core/texture2d_source_awaitable.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class RawImageAwaitable : public engine::Component {
public:
    engine::Handle<engine::ui::RawImage> target;
    bool isDirty = false;
    std::shared_ptr<Texture2DSourceAwaitable> source;

    /// Shows the holder's picture now when it has one, else once it is loaded.
    void Initialize(std::shared_ptr<Texture2DSourceAwaitable> holder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StopListening();

    Texture2DSourceAwaitable::Listeners::Token subscription_ = 0;
};
