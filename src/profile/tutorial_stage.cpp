/** @file tutorial_stage.cpp Names of the tutorial stages. */
#include "profile/tutorial_stage.h"

// Turns a tutorial stage into text through one case per enumerator. The switch has no default,
// which lets compilers that warn about unhandled enumerators point out a stage added to the enum
// but not here. The names are spelled by hand, so renaming an enumerator does not change the
// returned text by itself.
std::string ToString(TutorialStage stage) {
    switch (stage) {
        case TutorialStage::NONE: return "NONE";
        case TutorialStage::FIRST_RACE: return "FIRST_RACE";
        case TutorialStage::OPEN_CRATE: return "OPEN_CRATE";
        case TutorialStage::INSTALL_PART_1: return "INSTALL_PART_1";
        case TutorialStage::INSTALL_PART_2: return "INSTALL_PART_2";
        case TutorialStage::INSTALL_PART_3: return "INSTALL_PART_3";
        case TutorialStage::SECOND_RACE: return "SECOND_RACE";
        case TutorialStage::MARKET_FREE_CRATE: return "MARKET_FREE_CRATE";
        case TutorialStage::UPGRADE_PART_1: return "UPGRADE_PART_1";
        case TutorialStage::UPGRADE_PART_2: return "UPGRADE_PART_2";
        case TutorialStage::UPGRADE_PART_3: return "UPGRADE_PART_3";
        case TutorialStage::PATH_TO_GLORY_PLAYER: return "PATH_TO_GLORY_PLAYER";
        case TutorialStage::THIRD_RACE: return "THIRD_RACE";
        case TutorialStage::PATH_TO_GLORY_CAR: return "PATH_TO_GLORY_CAR";
        case TutorialStage::COMBO: return "COMBO";
        case TutorialStage::FOURTH_RACE: return "FOURTH_RACE";
        case TutorialStage::WAIT_FINISH_COUNTER_4: return "WAIT_FINISH_COUNTER_4";
        case TutorialStage::OPEN_STYLE_EDITOR: return "OPEN_STYLE_EDITOR";
        case TutorialStage::COMPLETED: return "COMPLETED";
    }
    // Reached when the value matches no case, which an enum class permits: a stored number such as
    // 150 cast to TutorialStage comes out as "150".
    return std::to_string(static_cast<int>(stage));
}
