/** @file tutorial_stage.h The stages of the tutorial, stored by number in the profile. */
#pragma once

enum class TutorialStage {
    NONE = 0,
    FIRST_RACE = 1,
    OPEN_CRATE = 200,
    INSTALL_PART_1 = 1100,
    INSTALL_PART_2 = 1200,
    INSTALL_PART_3 = 1300,
    SECOND_RACE = 5000,
    MARKET_FREE_CRATE = 6000,
    UPGRADE_PART_1 = 7100,
    UPGRADE_PART_2 = 7200,
    UPGRADE_PART_3 = 7300,
    PATH_TO_GLORY_PLAYER = 8000,
    THIRD_RACE = 10000,
    PATH_TO_GLORY_CAR = 20000,
    COMBO = 50000,
    FOURTH_RACE = 95000,
    WAIT_FINISH_COUNTER_4 = 96000,
    OPEN_STYLE_EDITOR = 96100,
    COMPLETED = 100000,
};
