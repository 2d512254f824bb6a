/** @file race_camera_overlays.h The colour overlay and the letterbox bars the drag intro drives. */
#pragma once

/// The camera's full-screen colour overlay (the cutscenes' black-out).
class ICameraBlackOut {
public:
    virtual ~ICameraBlackOut() = default;
    /// Fades to the overlay colour, or from it when reversed.
    virtual void BlackOut(bool isReversed) = 0;
    virtual void RemoveBlackOutInstant() = 0;
    /// Seconds of one fade.
    virtual float BleachAnimationTime() const = 0;

    static ICameraBlackOut* Current() { return current_; }
    static void SetCurrent(ICameraBlackOut* overlay) { current_ = overlay; }

private:
    static inline ICameraBlackOut* current_ = nullptr;
};

/// The race screen's letterbox bars.
class IRaceLetterbox {
public:
    virtual ~IRaceLetterbox() = default;
    virtual void ShowBlackStripes(bool shown) = 0;

    static IRaceLetterbox* Current() { return current_; }
    static void SetCurrent(IRaceLetterbox* bars) { current_ = bars; }

private:
    static inline IRaceLetterbox* current_ = nullptr;
};
