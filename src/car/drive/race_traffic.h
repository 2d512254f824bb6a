/** @file race_traffic.h What a race car asks of the race's traffic. */
#pragma once

/// The running race's traffic, as its cars see it: registered while it lives (none: nothing
/// to hide).
class IRaceTraffic {
public:
    virtual ~IRaceTraffic() = default;
    /// Takes every traffic car off the road (the finish run-outs clear the way).
    virtual void HideAllTraffic() = 0;

    static IRaceTraffic* Current() { return current_; }
    static void SetCurrent(IRaceTraffic* traffic) { current_ = traffic; }

private:
    static inline IRaceTraffic* current_ = nullptr;
};
