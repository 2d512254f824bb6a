/** @file texture2d_source_awaitable.h A picture that arrives after the view that shows it was built. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/asset.h"

/// Its owner sets `Source` and then raises `SourceLoaded`.
class Texture2DSourceAwaitable {
public:
    std::shared_ptr<engine::Texture2D> Source;
    std::vector<std::function<void()>> SourceLoaded;

    void RaiseSourceLoaded() {
        const auto listeners = SourceLoaded;  // a listener may unsubscribe while called
        for (const auto& listener : listeners)
            if (listener) listener();
    }
};
