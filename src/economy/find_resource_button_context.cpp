/** @file find_resource_button_context.cpp The press of a find-resource button. */
#include "economy/find_resource_button_context.h"

#include <algorithm>
#include <utility>

FindResourceButtonContext::Subscription FindResourceButtonContext::SubscribeClicked(ClickedHandler handler) {
    clicked_.emplace_back(++next_, std::move(handler));
    return next_;
}

void FindResourceButtonContext::UnsubscribeClicked(Subscription token) {
    std::erase_if(clicked_, [token](const auto& entry) { return entry.first == token; });
}

void FindResourceButtonContext::OnClick() {
    // A copy: a listener may unsubscribe itself while it is called.
    const auto listeners = clicked_;
    for (const auto& [token, handler] : listeners)
        if (handler) handler(*this);
}
