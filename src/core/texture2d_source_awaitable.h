/** @file texture2d_source_awaitable.h A picture that arrives after the view that shows it was built. */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/asset.h"

/// Its owner sets `Source` and then raises `SourceLoaded`.
class Texture2DSourceAwaitable {
public:
    /// Listeners without arguments; each subscription gets a token so its owner can leave again.
    class Listeners {
    public:
        using Token = std::uint64_t;

        Token Add(std::function<void()> listener) {
            entries_.emplace_back(++lastToken_, std::move(listener));
            return lastToken_;
        }
        void Remove(Token token) {
            std::erase_if(entries_, [token](const auto& entry) { return entry.first == token; });
        }
        std::size_t size() const { return entries_.size(); }

        void Raise() const {
            const auto listeners = entries_;  // a listener may unsubscribe while called
            for (const auto& [token, listener] : listeners)
                if (listener) listener();
        }

    private:
        std::vector<std::pair<Token, std::function<void()>>> entries_;
        Token lastToken_ = 0;
    };

    std::shared_ptr<engine::Texture2D> Source;
    Listeners SourceLoaded;

    void RaiseSourceLoaded() const { SourceLoaded.Raise(); }
};
