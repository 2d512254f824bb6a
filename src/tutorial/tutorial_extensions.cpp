/** @file tutorial_extensions.cpp Completing a tutorial left between stages. */
#include "tutorial/tutorial_extensions.h"

#include "tutorial/tutorial_stage.h"

namespace TutorialExtensions {

void FixedStage(int& stage) {
    if (stage >= 2 && stage <= 99999) stage = static_cast<int>(TutorialStage::COMPLETED);
}

}  // namespace TutorialExtensions
