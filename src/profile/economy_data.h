/** @file economy_data.h Profile records of the economy: boosters, contracts, daily rewards, time tasks, the bank and achievements. */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/json_mapping.h"

namespace DataModel {

// Holds the economy state of the profile as value records that compare field by field and map to
// JSON. Time tasks and slot tasks hold an id by which `DataModelUtils::GetConfig` finds their
// configuration record, and `DataModelUtils::CreateSpecialOfferData` builds the bank's offers.
// Text ids start as null, so a record not yet filled differs from one with an empty id. The origin
// labels at the end are texts for the telemetry record's `Origin`.
struct BoosterData {
    std::optional<std::string> Id;
    DateTime Started;
    DateTime LastUpdate;
    float UsedInDay = 0;

    friend bool operator==(const BoosterData&, const BoosterData&) = default;
};

struct ContractData {
    int contractId = 0;
    DateTime StartedTime;
    DateTime LastUpdateTime;
    // Order and repeats count in the comparison: the same cars in another order make a different
    // contract.
    std::vector<std::string> carIds;
    int sum = 0;

    friend bool operator==(const ContractData&, const ContractData&) = default;
};

struct DailyRewardData {
    int ReceivedCount = 0;
    DateTime ReceivedTime;

    friend bool operator==(const DailyRewardData&, const DailyRewardData&) = default;
};

struct TimeTasksData {
    // The lookup key of the task's configuration; while it is null, `GetConfig` finds nothing.
    std::optional<std::string> ResourceId;
    int RequiredCog = 0;
    int Reward = 0;
    DateTime Updated;
    std::vector<std::string> Cars;
    bool IsConsumed = false;

    friend bool operator==(const TimeTasksData&, const TimeTasksData&) = default;
};

// Null and an empty `Cars` list are two states and do not compare equal, so code that reads the
// list has to test it first.
struct TimeSlotsTasksData {
    std::optional<std::string> Id;
    DateTime Updated;
    std::optional<std::vector<std::string>> Cars;  ///< null until set
    bool IsConsumed = false;

    friend bool operator==(const TimeSlotsTasksData&, const TimeSlotsTasksData&) = default;
};

struct BankSpecialOfferData {
    // A number, unlike the text ids of the other records here; 0 is the value before an offer's id
    // is copied in.
    int Id = 0;
    bool IsClaimed = false;
    bool IsExpirable = false;
    // Has a meaning only when `IsExpirable` is true; `CreateSpecialOfferData` leaves it at its
    // default otherwise.
    DateTime Expires;
    bool IsChecked = false;
    bool IsCheckedOnMap = false;

    friend bool operator==(const BankSpecialOfferData&, const BankSpecialOfferData&) = default;
};

struct BankData {
    DateTime SubscriptionActivated;  ///< when the bank granted the VIP item
    DateTime SubscriptionClaimed;    ///< last claim of the VIP daily reward
    std::vector<BankSpecialOfferData> SpecialOffers;

    friend bool operator==(const BankData&, const BankData&) = default;
};

struct AchievementItem {
    std::optional<std::string> Id;
    // A float, so fractional amounts add up without being cut at each step, while the received
    // prizes are whole.
    float Progress = 0;
    int PrizesReceived = 0;

    friend bool operator==(const AchievementItem&, const AchievementItem&) = default;
};

struct ResourceTelemetryData {
    // Written out because the constructor below would otherwise suppress it.
    ResourceTelemetryData() = default;
    // The leading `::` names the global type: inside this struct plain `DateTime` is the member,
    // which is also what the initialiser sets.
    ResourceTelemetryData(std::optional<std::string> resourceId, int amount, std::optional<std::string> origin,
                          ::DateTime dateTime)
        : ResourceId(std::move(resourceId)), Amount(amount), Origin(std::move(origin)), DateTime(dateTime) {}

    std::optional<std::string> ResourceId;
    int Amount = 0;
    std::optional<std::string> Origin;
    ::DateTime DateTime;

    friend bool operator==(const ResourceTelemetryData&, const ResourceTelemetryData&) = default;
};

/// Origin labels of resources granted by the bank.
namespace ResourceTelemetryOrigin {
// The labels are C strings. Compare their text, for instance through `std::string_view`, because
// `==` between two `const char*` compares addresses.
inline constexpr const char* subscription = "subscription";
inline constexpr const char* bankitem_best = "bankitem_best";
// The constant's name leaves out the "bankitem_" that its text carries, here and in the five after
// it, so look for the text and not the name in stored data.
inline constexpr const char* regular1 = "bankitem_regular1";
inline constexpr const char* regular2 = "bankitem_regular2";
inline constexpr const char* regular3 = "bankitem_regular3";
inline constexpr const char* onetime1 = "bankitem_onetime1";
inline constexpr const char* onetime2 = "bankitem_onetime2";
inline constexpr const char* onetime3 = "bankitem_onetime3";
// The key packs from here on are not in the `gold` array below; a new label that belongs there
// must be added to it by hand, and its size of 8 raised.
inline constexpr const char* key_normal_pack25 = "key_normal_pack25";
inline constexpr const char* key_normal_pack55 = "key_normal_pack55";
inline constexpr const char* key_normal_pack125 = "key_normal_pack125";
inline constexpr const char* key_special_pack5 = "key_special_pack5";
inline constexpr const char* key_special_pack12 = "key_special_pack12";
inline constexpr const char* key_special_pack25 = "key_special_pack25";
inline constexpr const char* key_exclusive_pack5 = "key_exclusive_pack5";
inline constexpr const char* key_exclusive_pack12 = "key_exclusive_pack12";
inline constexpr const char* key_exclusive_pack25 = "key_exclusive_pack25";
/// The origins of bank items that grant gold.
inline constexpr std::array<const char*, 8> gold{subscription, bankitem_best, regular1, regular2,
                                                 regular3,     onetime1,      onetime2, onetime3};
}  // namespace ResourceTelemetryOrigin

// Each of these records has its field list in the source file; a new record needs a line here as
// well as a list and a record line there.
NIGHTLANE_JSON_MAPPING(BoosterData);
NIGHTLANE_JSON_MAPPING(ContractData);
NIGHTLANE_JSON_MAPPING(DailyRewardData);
NIGHTLANE_JSON_MAPPING(TimeTasksData);
NIGHTLANE_JSON_MAPPING(TimeSlotsTasksData);
NIGHTLANE_JSON_MAPPING(BankSpecialOfferData);
NIGHTLANE_JSON_MAPPING(BankData);
NIGHTLANE_JSON_MAPPING(AchievementItem);
NIGHTLANE_JSON_MAPPING(ResourceTelemetryData);

}  // namespace DataModel
