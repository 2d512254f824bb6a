/** @file social_sign_in.cpp Sign-in stand-in. */
#include "platform/social_sign_in.h"

#include "engine/main_thread_queue.h"

namespace platform {

SocialSignIn& SocialSignIn::Instance() {
    static SocialSignIn instance;
    return instance;
}

void SocialSignIn::SignIn(SignInInteractivity, std::function<void(bool)> callback) {
    signedIn_ = available_.has_value();
    accountId_ = available_;
    const bool success = signedIn_;
    engine::MainThreadQueue::Post([callback = std::move(callback), success] { callback(success); });
}

}  // namespace platform
