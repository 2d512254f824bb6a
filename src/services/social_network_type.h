/** @file social_network_type.h The social sign-in services, numbered as the server knows them. */
#pragma once

enum class SocialNetworkType {
    NONE = 0,
    STEAM = 1,
    GOOGLE_PLAY = 2,
    APPLE = 3,
    XIAOMI = 4,
    SIGN_IN_WITH_APPLE = 5,
    FACEBOOK = 50,
};

/// How far a silent sign-in may show the service's own prompt.
enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };
