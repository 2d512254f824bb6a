/** @file race_bonus_prize.h A prize placed on the track of a race. */
#pragma once

#include <string>
#include <string_view>

/* Pairs a kind of prize, held in `id`, with an amount. The constants name kinds that `id` can be
   compared with, as the race controller does with `TIME`. Since `id` is a plain string, the type
   itself accepts other text too. */
struct RaceBonusPrize {
    static constexpr std::string_view SILVER = "SILVER";
    static constexpr std::string_view GOLD = "GOLD";
    static constexpr std::string_view TIME = "TIME";
    static constexpr std::string_view NITRO = "NITRO";
    static constexpr std::string_view NITRO_LANE = "NITRO_LANE";
    static constexpr std::string_view CHIP = "CHIP";
    static constexpr std::string_view CUPS = "CUPS";
    static constexpr std::string_view XP = "XP";
    static constexpr std::string_view RAMP = "RAMP";
    static constexpr std::string_view RAMP_L = "RAMP_L";
    static constexpr std::string_view RAMP_R = "RAMP_R";

    std::string id;
    float amount = 0;

    /* Compares `id` and `amount`; the amounts must match exactly, with no tolerance. */
    friend bool operator==(const RaceBonusPrize&, const RaceBonusPrize&) = default;
};
