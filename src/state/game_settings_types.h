/** @file game_settings_types.h The enumerations of the user settings, numbered as the settings file stores them. */
#pragma once

enum class GameGraphicsQuality { LOW = 0, MEDIUM = 1, HIGHT = 2, MAX = 3, CUSTOM = 4 };
enum class ShaderDetailsType { None = 0, Simple = 1, Best = 2 };
enum class CarLightSettingsMode { Off = 0, Low = 1, High = 2 };
enum class CarShadowSettingsMode { Simple = 0, Best = 1 };
enum class CarInputMode {
    TouchFull = 0,
    ButtonsFull2 = 1,
    TouchSteer_SwipeOneND = 2,
    ButtonsFull = 3,
    AccelSteer_SwipeOneND = 4,
    AccelSteer_ButtonsND = 5,
    JoystickSteer_SwipeOneND = 6,
    JoystickSteer_ButtonsND = 7,
    Keyboard = 8,
    Gamepad = 9,
};
enum class Antialiasing { _0 = 0, _2 = 2, _4 = 4, _8 = 8 };

/// Member names, as analytics reports them.
const char* ToString(GameGraphicsQuality quality);
const char* ToString(CarInputMode mode);
