/** @file social_sign_in.cpp Sign-in stand-in. */
#include "platform/social_sign_in.h"

#include "engine/main_thread_queue.h"

namespace platform {

// Keeps the primary sign-in in fields of its own and the other services in a map by network. Both
// kinds of sign-in settle their state at once and queue only the callback, so the state can be
// read before the callback runs.
SocialSignIn& SocialSignIn::Instance() {
    static SocialSignIn instance;
    return instance;
}

void SocialSignIn::SignIn(SignInInteractivity, std::function<void(bool)> callback) {
    signedIn_ = available_.has_value();
    // A copy, so changing the available account later leaves the signed-in id alone until the next
    // sign-in.
    accountId_ = available_;
    // Fixed now: a sign-out before the callback runs does not change what it reports.
    const bool success = signedIn_;
    engine::MainThreadQueue::Post([callback = std::move(callback), success] { callback(success); });
}

void SocialSignIn::SignInTo(SocialNetworkType network, std::function<void(bool)> callback) {
    auto& service = others_[network];
    ++service.signIns;
    service.signedIn = service.available.has_value();
    const bool success = service.signedIn;
    engine::MainThreadQueue::Post([callback = std::move(callback), success] { callback(success); });
}

bool SocialSignIn::IsSignedInTo(SocialNetworkType network) const {
    // `find` adds no entry for a network that was never used, which therefore reads as signed out.
    auto it = others_.find(network);
    return it != others_.end() && it->second.signedIn;
}

void SocialSignIn::SignOutOf(SocialNetworkType network) {
    // The available account stays, so a later sign-in succeeds again.
    if (auto it = others_.find(network); it != others_.end()) it->second.signedIn = false;
}

std::optional<std::string> SocialSignIn::AccountIdOf(SocialNetworkType network) const {
    auto it = others_.find(network);
    return it != others_.end() && it->second.signedIn ? it->second.available : std::nullopt;
}

void SocialSignIn::SetAvailableAccount(SocialNetworkType network, std::optional<std::string> accountId) {
    others_[network].available = std::move(accountId);
}

int SocialSignIn::SignInCount(SocialNetworkType network) const {
    auto it = others_.find(network);
    return it == others_.end() ? 0 : it->second.signIns;
}

}  // namespace platform
