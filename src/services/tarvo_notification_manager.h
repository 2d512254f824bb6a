/** @file tarvo_notification_manager.h The game's local notifications on their seven channels. */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/singleton.h"
#include "core/time_span.h"
#include "services/notification_params.h"

/// Schedules one notification per channel whose moment comes while the game is away, and
/// cancels them all when it returns. Does nothing until it has started.
class TarvoNotificationManager : public Singleton<TarvoNotificationManager> {
public:
    enum class NotificationChannelEnum {
        CrateOpened = 0,
        TournamentReward = 1,
        SeasonReward = 2,
        LuckyCarNew = 3,
        MarketFreeItem = 4,
        AdsQuest = 5,
        RaceLeagueCup = 6,
    };
    static const char* ChannelName(NotificationChannelEnum channel);

    struct ChannelDelay {
        NotificationChannelEnum channel;
        TimeSpan delay;
        std::string details;
    };

    /// Whether a booster of the player runs; the economy sets it (none counts as no booster).
    static inline std::function<bool(std::string_view boosterId)> IsBoosterActive;

    /// The manager of the loaded scenes, or none; never warns.
    static TarvoNotificationManager* Find();

    bool IsInitialized = false;
    void Initialize() { IsInitialized = true; }
    void SendAll();
    void CancelAll();
    int Send(NotificationChannelEnum channel, TimeSpan delay, const std::string& details);
    static void GetParams(Quillmere::Tarvo::Notifications::NotificationParams& params, NotificationChannelEnum channel,
                          const std::string& details);
    /// The channels with a moment, in channel order, as at `now` (UTC).
    static std::vector<ChannelDelay> CheckAllNotifications(DateTime now);

protected:
    void Start() override { Initialize(); }
};
