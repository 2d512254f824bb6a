/** @file car_look_fixture.h The built-in configuration loaded, and the warnings of the in-game log. */
#pragma once

#include <string>
#include <vector>

#include "car/look/vinyl_texture_utils.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "state/global_data.h"

namespace car_look_testing {

// Loads the configuration afresh and empties the vinyl image cache and the console for each test,
// so what Warnings() returns comes from the test itself. The cache is emptied again at the end so
// that no image reaches the next test.
class CarLookTest : public testing_support::GlobalsTest {
protected:
    CarLookTest() {
        GlobalData::LoadConfigurations(false, true);
        VinylTextureUtils::ClearImageCache();
        // Comes last so that messages from loading the configuration are wiped too.
        Console::Clear();
    }
    ~CarLookTest() override { VinylTextureUtils::ClearImageCache(); }

    static std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const ConsoleLog& entry : Console::GetFullConsoleLog())
            if (entry.LogType == ConsoleLogType::Warning || entry.LogType == ConsoleLogType::Error) texts.push_back(entry.Text);
        return texts;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    // The reference points into the global configuration and is good until that is loaded again.
    // An unknown id throws, so a mistyped model stops the test.
    static const CarConfig& Model(const std::string& id) {
        for (const auto& c : GlobalData::Configurations->Cars)
            if (c.id == id) return c;
        throw std::runtime_error("no model " + id);
    }
    // Returns a copy with a fixed id, which a test may spoil without touching the configuration.
    static DataModel::CarData Record(const std::string& model) {
        auto car = ConfigurationsExtensions::ToCarData(Model(model));
        car->Id = "car-1";
        return *car;
    }
};

}  // namespace car_look_testing
