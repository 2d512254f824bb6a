/** @file social_network_type.h The social sign-in services, numbered as the server knows them. */
#pragma once

#include <string>

enum class SocialNetworkType {
    NONE = 0,
    STEAM = 1,
    GOOGLE_PLAY = 2,
    APPLE = 3,
    XIAOMI = 4,
    SIGN_IN_WITH_APPLE = 5,
    FACEBOOK = 50,
};

/// The enumerator's name ("GOOGLE_PLAY"); the number for a value without one.
inline std::string ToString(SocialNetworkType type) {
    switch (type) {
        case SocialNetworkType::NONE: return "NONE";
        case SocialNetworkType::STEAM: return "STEAM";
        case SocialNetworkType::GOOGLE_PLAY: return "GOOGLE_PLAY";
        case SocialNetworkType::APPLE: return "APPLE";
        case SocialNetworkType::XIAOMI: return "XIAOMI";
        case SocialNetworkType::SIGN_IN_WITH_APPLE: return "SIGN_IN_WITH_APPLE";
        case SocialNetworkType::FACEBOOK: return "FACEBOOK";
    }
    return std::to_string(static_cast<int>(type));
}

/// How far a silent sign-in may show the service's own prompt.
enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };
