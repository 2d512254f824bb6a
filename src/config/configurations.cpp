/** @file configurations.cpp Reading the document's tables, and the sorting and indexing after it. */
#include "config/configurations.h"

#include <algorithm>
#include <tuple>

#include "config/configuration_checks.h"
#include "config/text_parse.h"
#include "core/console.h"

namespace {

// Turns the JSON text into a Configurations ready for use. Load drives it: Deserialize parses the
// text and fills one list per table, Optimize sorts some lists, builds the lookup maps and moves
// the constants into theirs, and the checks run before or after Optimize according to what they
// read. kTables ties each table name to its list, so one template reads them all except Constants.
// The resource, car and localization maps hold pointers into the lists, so those lists must not be
// resized or reordered once Optimize has run.
template <typename T>
struct Table {
    std::string_view name;
    std::vector<T> Configurations::*member;
    bool nullFails;  // the sorted and indexed tables cannot be null
};

// Deduces the record type from the member pointer, so the rows below need not spell it.
template <typename T>
constexpr Table<T> T_(std::string_view name, std::vector<T> Configurations::*member, bool nullFails = false) {
    return {name, member, nullFails};
}

// A tuple rather than an array because the rows differ in record type. Tables are read in this
// order, so the first bad one in it is the one reported, whatever the order in the document. Apart
// from Constants, a table without a row here is not read.
constexpr auto kTables = std::tuple{
    T_("Cars", &Configurations::Cars, true),
    T_("CarClasses", &Configurations::CarClasses),
    T_("CarUpgrade", &Configurations::CarUpgrade, true),
    T_("CarUpgradeStages", &Configurations::CarUpgradeStages),
    T_("CarLevels", &Configurations::CarLevels, true),
    T_("ExternalParts", &Configurations::ExternalParts),
    T_("Paints", &Configurations::Paints),
    T_("Vinyls", &Configurations::Vinyls),
    T_("Stance", &Configurations::Stance),
    T_("Levels", &Configurations::Levels, true),
    T_("Avatars", &Configurations::Avatars),
    T_("Resources", &Configurations::Resources, true),
    T_("ResourcesRecharge", &Configurations::ResourcesRecharge),
    T_("ResourcesDefault", &Configurations::ResourcesDefault),
    T_("Contracts", &Configurations::Contracts),
    T_("DailyReward", &Configurations::DailyReward),
    T_("Quests", &Configurations::Quests),
    T_("Achievements", &Configurations::Achievements),
    T_("MissionsSponsored", &Configurations::MissionsSponsored),
    T_("TimeTasks", &Configurations::TimeTasks),
    T_("TimeSlotsTasks", &Configurations::TimeSlotsTasks),
    T_("Bank", &Configurations::Bank),
    T_("LeagueCratesQueue", &Configurations::LeagueCratesQueue),
    T_("LeagueCrates", &Configurations::LeagueCrates),
    T_("League", &Configurations::League),
    T_("CarUpgradeCards", &Configurations::CarUpgradeCards),
    T_("PathToGlory", &Configurations::PathToGlory),
    T_("ChampionshipPathToGlory", &Configurations::ChampionshipPathToGlory),
    T_("LuckyCars", &Configurations::LuckyCars),
    T_("RaceModes", &Configurations::RaceModes),
    T_("Bots", &Configurations::Bots),
    T_("Traffic", &Configurations::Traffic),
    T_("Tracks", &Configurations::Tracks),
    T_("MonoSeries", &Configurations::MonoSeries),
    T_("Challenge", &Configurations::Challenge),
    T_("Tournament", &Configurations::Tournament, true),
    T_("Career", &Configurations::Career, true),
    T_("Tour", &Configurations::Tour),
    T_("TourChapters", &Configurations::TourChapters),
    T_("TestDrive", &Configurations::TestDrive),
    T_("Donuts", &Configurations::Donuts),
    T_("Championship", &Configurations::Championship),
    T_("SeasonRewards", &Configurations::SeasonRewards),
    T_("CarRacingRewards", &Configurations::CarRacingRewards),
    T_("Offers", &Configurations::Offers),
    T_("Brands", &Configurations::Brands),
    T_("CarUpgradeCardsCombo", &Configurations::CarUpgradeCardsCombo),
    T_("CarTechLevels", &Configurations::CarTechLevels),
    T_("CarTuningRewards", &Configurations::CarTuningRewards),
    T_("SeriesBots", &Configurations::SeriesBots),
    T_("SeriesMissions", &Configurations::SeriesMissions),
    T_("SeriesPrizePool", &Configurations::SeriesPrizePool),
    T_("Localization", &Configurations::Localization, true),
    T_("Codes", &Configurations::Codes),
    T_("Boosters", &Configurations::Boosters),
    T_("Interview", &Configurations::Interview)};

// A record is named in errors by the first of these keys it holds.
std::string RecordName(const nlohmann::json& record) {
    if (!record.is_object()) return {};
    for (const char* key : {"id", "Id", "index", "number", "stage", "n", "resource", "chapter"}) {
        auto it = record.find(key);
        if (it == record.end()) continue;
        if (it->is_string()) return it->get<std::string>();
        // A number is named by its JSON text, so id 17 becomes "17"; a key holding neither text
        // nor number falls through to the next in the list.
        if (it->is_number()) return it->dump();
    }
    return {};
}

template <typename T>
void ReadTable(const nlohmann::json& doc, Configurations& c, const Table<T>& table) {
    auto it = doc.find(table.name);
    auto& list = c.*(table.member);
    // A missing table is no error and leaves the list as it was, empty in a fresh Configurations.
    if (it == doc.end()) return;
    if (it->is_null()) {
        if (table.nullFails) throw ConfigurationException(std::string(table.name), -1, {}, {}, "the table is null");
        return;
    }
    if (!it->is_array())
        throw ConfigurationException(std::string(table.name), -1, {}, {},
                                     std::string("expected a list of records, found ") + it->type_name());
    // Records are created first and filled in place, so a key that from_json does not set keeps
    // the record's default.
    list.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& record = (*it)[i];
        // The catch adds the table, position and record name to the field error. The name is taken
        // from the raw JSON, because the record may be only partly filled.
        try {
            from_json(record, list[i]);
        } catch (const ConfigJson::FieldError& e) {
            throw ConfigurationException(std::string(table.name), static_cast<int>(i), RecordName(record), e.key,
                                         e.what());
        }
    }
}

void ReadConstants(const nlohmann::json& doc, Configurations& c) {
    auto it = doc.find("Constants");
    if (it == doc.end()) return;
    if (it->is_null()) throw ConfigurationException("Constants", -1, {}, {}, "the table is null");
    if (!it->is_array())
        throw ConfigurationException("Constants", -1, {}, {},
                                     std::string("expected a list of records, found ") + it->type_name());
    // Creates the list even for an empty table, so an absent table stays distinct from an empty
    // one; CheckConstantValues and Optimize test for this.
    auto& list = c.Constants.emplace();
    list.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        try {
            from_json((*it)[i], list[i]);
        } catch (const ConfigJson::FieldError& e) {
            throw ConfigurationException("Constants", static_cast<int>(i), RecordName((*it)[i]), e.key, e.what());
        }
    }
}

// Joins the parts that are known: table Cars, record 3, id x and key size give: table "Cars",
// record 3 ("x"), key "size", then the problem. A negative record and empty texts are left out,
// and with nothing known the problem stands alone.
std::string Describe(const std::string& table, int record, const std::string& recordId, const std::string& key,
                     const std::string& problem) {
    std::string where;
    if (!table.empty()) where += "table \"" + table + "\"";
    if (record >= 0) where += ", record " + std::to_string(record);
    if (!recordId.empty()) where += " (\"" + recordId + "\")";
    if (!key.empty()) where += ", key \"" + key + "\"";
    return where.empty() ? problem : where + ": " + problem;
}

// Rows with equal keys keep their document order, which a plain sort would not promise.
template <typename T, typename Key>
void SortStable(std::vector<T>& list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

// Maps each id to the address of its record, so it must come after any sort or resize of the list.
// A repeated id throws, reported at the later record: ids a, b, a fail at i = 2.
template <typename T>
void BuildIndex(ConfigIndex<T>& index, const std::vector<T>& list, const char* table) {
    index.clear();
    index.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!index.emplace(list[i].id, &list[i]).second)
            throw ConfigurationException(table, static_cast<int>(i), list[i].id, "id",
                                         "duplicate id \"" + list[i].id + "\"");
    }
}

}  // namespace

// The base is built first, from the parameters while they still hold their texts; only then are
// they moved into the members.
ConfigurationException::ConfigurationException(std::string table_, int record_, std::string recordId_,
                                               std::string key_, const std::string& problem_)
    : std::runtime_error(Describe(table_, record_, recordId_, key_, problem_)),
      table(std::move(table_)),
      record(record_),
      recordId(std::move(recordId_)),
      key(std::move(key_)),
      problem(problem_) {}

void from_json(const nlohmann::json& j, Configurations& c) {
    if (!j.is_object())
        throw ConfigurationException({}, -1, {}, {},
                                     std::string("the document is not a JSON object but ") + j.type_name());
    std::apply([&](const auto&... table) { (ReadTable(j, c, table), ...); }, kTables);
    ReadConstants(j, c);
}

// Lookups in Localization_dic need this same treatment of the id, since the map's keys are stored
// in this form.
std::string NormalizeLocalizationKey(std::string_view id) { return ConfigText::ToLowerInvariant(ConfigText::Trim(id)); }

std::shared_ptr<Configurations> Configurations::Deserialize(std::string_view configContents) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(configContents);
    } catch (const nlohmann::json::exception& e) {
        throw ConfigurationException({}, -1, {}, {}, std::string("the document is not JSON: ") + e.what());
    }
    auto c = std::make_shared<Configurations>();
    from_json(doc, *c);
    return c;
}

void Configurations::Optimize(Configurations& c) {
    SortStable(c.CarLevels, [](const CarLevelConfig& r) { return r.index; });
    SortStable(c.Levels, [](const PlayerLevelConfig& r) { return r.index; });
    SortStable(c.Career, [](const CareerConfig& r) { return r.number; });
    SortStable(c.CarUpgrade, [](const CarUpgradeConfig& r) { return r.stage; });
    SortStable(c.Tournament, [](const TournamentConfig& r) { return r.id; });

    BuildIndex(c.Resources_dic, c.Resources, "Resources");
    BuildIndex(c.Cars_dic, c.Cars, "Cars");

    // A second pass finds the constants already moved and keeps them.
    if (c.Constants) {
        c.Constants_dic.clear();
        c.Constants_dic.reserve(c.Constants->size());
        for (std::size_t i = 0; i < c.Constants->size(); ++i) {
            auto& constant = (*c.Constants)[i];
            // The id is copied into the map and only the value is moved, so the id is still there
            // for the error text.
            if (!c.Constants_dic.emplace(constant.id, std::move(constant.value)).second)
                throw ConfigurationException("Constants", static_cast<int>(i), constant.id, "id",
                                             "duplicate id \"" + constant.id + "\"");
        }
        // Marks the constants as moved: without it a second pass would clear the map and refill it
        // from moved-from strings.
        c.Constants.reset();
    }

    c.Localization_dic.clear();
    c.Localization_dic.reserve(c.Localization.size());
    for (const auto& text : c.Localization) {
        if (text.id.empty()) continue;
        // A repeated key is ignored and the first text stays, unlike the duplicate ids refused
        // above: " Play " and "play" share one key.
        c.Localization_dic.emplace(NormalizeLocalizationKey(text.id), &text);
    }
}

// The order matters: CheckConstantValues needs the constants still in their list, while resource
// strings and references need the maps Optimize builds. Missing constants come last, so they are
// reported only for a document that passed the other checks.
std::shared_ptr<Configurations> Configurations::Load(std::string_view configContents) {
    try {
        auto c = Deserialize(configContents);
        ConfigurationChecks::CheckConstantValues(*c);
        Optimize(*c);
        ConfigurationChecks::CheckResourceStrings(*c);
        ConfigurationChecks::CheckConstantReferences(*c);
        ConfigurationChecks::CheckColumnForms(*c);
        ConfigurationChecks::ReportMissingConstants(*c);
        return c;
    } catch (const ConfigurationException& e) {
        // Logged and then rethrown unchanged, so the caller still gets the table, record and key.
        Console::Error(std::string("[Configurations] Load failed: ") + e.what());
        throw;
    }
}
