/** @file tutorial_one_step_dialogs.h The seven scripted tutorials of one step, each showing `canvas01` when it wakes. */
#pragma once

#include "tutorial/dialogs/tutorial_dialog.h"

/// The seven share their whole shape (one overlay, one target), so they share a file.
class TutorialOneStep : public TutorialDialog {
public:
    engine::Handle<engine::ui::CanvasGroup> canvas01;

protected:
    void Awake() override;
    /// A target acts once: a second tap, behind the splash or while closing, is ignored.
    bool Ready();

private:
    bool acting_ = false;
};

/// "TutorialOpenCrate": the map's silver crate.
class TutorialOpenCrate : public TutorialOneStep {
public:
    void OnClickOpenTutorialCrate();
};

/// "TutorialMapToCarlist": the car list at the active car, no splash.
class TutorialOpenCarlist : public TutorialOneStep {
public:
    void OnClickOpenCarList();
};

/// "TutorialCarlistToGarage": the garage behind the splash, or the open garage anew.
class TutorialCarlistToGarage : public TutorialOneStep {
public:
    void OnClickOpenGarage();

private:
    engine::Routine ShowGarage();
};

/// "TutorialMapToGarage": the garage behind the splash.
class TutorialMapToGarageController : public TutorialOneStep {
public:
    void OnClickOpenGarage();

private:
    engine::Routine ShowIntermediateGarage();
};

/// "TutorialGarageToInstallParts": the upgrade-cards screen behind the splash.
class TutorialGarageToPartsInstall : public TutorialOneStep {
public:
    void OnClickOpenPartsInstaller();

private:
    engine::Routine ShowCarUpgrade();
};

/// "TutorialGarageToStyle": the style screen over the garage, the car built in the edit place.
class TutorialGarageToStyle : public TutorialOneStep {
public:
    void OnClickStyler();

private:
    engine::Routine ShowStyle();
};

/// "TutorialStyleEditor": the last step of the tutorial.
class TutorialStyleEditor : public TutorialOneStep {
public:
    void OnClick();
};
