/** @file tutorial_stage.h The stages of the tutorial, stored by number in the profile. */
#pragma once

#include <array>
#include <string>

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

/// Every member, in ascending order of value.
inline constexpr std::array<TutorialStage, 19> kTutorialStages{
    TutorialStage::NONE,           TutorialStage::FIRST_RACE,           TutorialStage::OPEN_CRATE,
    TutorialStage::INSTALL_PART_1, TutorialStage::INSTALL_PART_2,       TutorialStage::INSTALL_PART_3,
    TutorialStage::SECOND_RACE,    TutorialStage::MARKET_FREE_CRATE,    TutorialStage::UPGRADE_PART_1,
    TutorialStage::UPGRADE_PART_2, TutorialStage::UPGRADE_PART_3,       TutorialStage::PATH_TO_GLORY_PLAYER,
    TutorialStage::THIRD_RACE,     TutorialStage::PATH_TO_GLORY_CAR,    TutorialStage::COMBO,
    TutorialStage::FOURTH_RACE,    TutorialStage::WAIT_FINISH_COUNTER_4, TutorialStage::OPEN_STYLE_EDITOR,
    TutorialStage::COMPLETED};

/// The member's name ("FIRST_RACE"), as analytics receives it; the number as text for a value
/// that is no member.
std::string ToString(TutorialStage stage);
