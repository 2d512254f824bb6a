/** @file tutorial_utils.h The tutorial's scripted steps, as the player's car starts them. */
#pragma once

/// Until the tutorial race's actions are built, a step only logs its id.
class TutorialUtils {
public:
    static void Execute(int id);
};
