/** @file tutorial_extensions.h Rules on stored tutorial stages. */
#pragma once

namespace TutorialExtensions {

/// A stored stage from 2 to 99999 becomes the completed stage; other values stay.
void FixedStage(int& stage);

}  // namespace TutorialExtensions
