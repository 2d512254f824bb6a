/** @file crate_data.h Crates of the profile: the crown crate, timed and static slots, and crate quests. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/json_mapping.h"

namespace DataModel {

// Holds the crate state of the profile as value records with defaults, field-by-field equality and
// a JSON mapping. Only the timed slot has behaviour: its open flag is reached through methods so
// that it can be kept consistent with the opening flag.
struct CrateCrownData {
    DateTime LastOpenTime;
    int LeagueRatingPoints = 0;
    bool IsConsumed = false;

    friend bool operator==(const CrateCrownData&, const CrateCrownData&) = default;
};

/// A timed crate slot. An open slot is never opening: opening it clears `IsProcess`.
struct CrateSlotData {
    std::optional<std::string> Id;
    DateTime StartTime;
    bool IsProcess = false;
    int slotIndex = 0;

    bool IsOpen() const { return isOpen; }
    // Passing false changes `isOpen` alone; `IsProcess` keeps its value, so closing a slot does
    // not start its opening.
    void SetIsOpen(bool open) {
        isOpen = open;
        if (open) IsProcess = false;
    }

    friend bool operator==(const CrateSlotData&, const CrateSlotData&) = default;

private:
    // Private so that writes go through `SetIsOpen`, which clears `IsProcess`. The defaulted
    // equality still compares it.
    bool isOpen = false;
};

struct CrateStaticSlotData {
    std::optional<std::string> crateType;
    int cups = 0;
    int cupsToOpen = 0;
    bool isDiscount = false;
    DateTime startDiscount;

    friend bool operator==(const CrateStaticSlotData&, const CrateStaticSlotData&) = default;
};

struct CrateQuestData {
    int Id = 0;
    // A float, so a quest can hold a fraction; the state record's `Progress` is a separate whole
    // number.
    float Progress = 0;

    friend bool operator==(const CrateQuestData&, const CrateQuestData&) = default;
};

struct CrateQuestStateData {
    static constexpr int MAIN_CRATE_PROGRESS = 10;

    std::vector<CrateQuestData> Quests;
    int QuestNextIndex = 1;
    int Progress = 0;
    int Counter = 0;

    friend bool operator==(const CrateQuestStateData&, const CrateQuestStateData&) = default;
};

NIGHTLANE_JSON_MAPPING(CrateCrownData);
NIGHTLANE_JSON_MAPPING(CrateSlotData);
NIGHTLANE_JSON_MAPPING(CrateStaticSlotData);
NIGHTLANE_JSON_MAPPING(CrateQuestData);
NIGHTLANE_JSON_MAPPING(CrateQuestStateData);

}  // namespace DataModel
