/** @file config_test_support.h Loading small documents as the configuration in use, and reading the log. */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "core/console.h"
#include "state/global_data.h"

/// Each test starts with an empty log and no configuration, and gets its log entries back.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::IsDebugLog = true;
        Console::Clear();
        GlobalData::Configurations.reset();
    }
    void TearDown() override {
        GlobalData::Configurations.reset();
        GlobalData::IsDebugLog = false;
    }

    /// Loads the document and makes it the configuration in use.
    static const Configurations& Use(const nlohmann::json& doc) {
        GlobalData::Configurations = Configurations::Load(doc.dump());
        return *GlobalData::Configurations;
    }

    static std::vector<std::string> Lines(ConsoleLogType type) {
        std::vector<std::string> lines;
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.LogType == type) lines.push_back(e.Text);
        return lines;
    }
    static int Count(ConsoleLogType type, const std::string& part) {
        int n = 0;
        for (const auto& line : Lines(type)) n += line.find(part) != std::string::npos;
        return n;
    }

    /// A few resources of each kind the resource-string forms need.
    static nlohmann::json Resources() {
        return nlohmann::json::array({
            {{"id", "silver"}, {"type", "currency"}, {"chance", 3}, {"rarity", "common"}},
            {{"id", "gold"}, {"type", "currency"}, {"chance", 1}, {"rarity", "epic"}},
            {{"id", "xp"}, {"type", "experience"}, {"chance", 0}},
            {{"id", "card_common"}, {"type", "card"}, {"rarity", "common"}},
            {{"id", "uc_engine_rare"}, {"type", "ucard"}, {"rarity", "rare"}, {"chance", 2}},
            {{"id", "uc_nitro_rare"}, {"type", "ucard"}, {"rarity", "rare"}, {"chance", 2}},
            {{"id", "uc_tyre_epic"}, {"type", "ucard"}, {"rarity", "epic"}},
            {{"id", "bp_car1"}, {"type", "blueprint"}, {"rarity", "epic"}},
            {{"id", "bp_car2"}, {"type", "blueprint"}, {"rarity", "epic"}},
            {{"id", "crate_gold"}, {"type", "crate"}, {"rarity", "rare"}},
        });
    }
};
