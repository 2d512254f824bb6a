/** @file scheduled_year.cpp A simulated year of play through the scheduled updates on the built-in configuration. */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/year_of_play.h"
#include "engine/log.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_save.h"

// Measures how long a year of scheduled updates takes, with only the PlayAYear call on the clock.
// The configuration text is read once, then parsed again in each iteration along with a new
// engine, clock and profile, because the globals would otherwise carry one year's results into the
// next. The temporary folder is shared by all iterations and removed after the last.
static void BM_YearOfScheduledUpdates(benchmark::State& state) {
    std::ifstream file(NIGHTLANE_BUILTIN_CONFIG_JSON);
    std::stringstream text;
    text << file.rdbuf();
    const std::string document = text.str();
    engine::Log::SetSink(nullptr);
    const auto folder = std::filesystem::temp_directory_path() / "nightlane-bench-year";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine(engine::Paths{folder, std::filesystem::path(NIGHTLANE_SOURCE_DIR) / "assets"});
            GameDateTime::Reset();
            GameDateTime::Initialize(*DateTime::FromParts(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc));
            GlobalData::Configurations = Configurations::Load(document);
            GlobalData::UserProfile = std::make_shared<UserData>();
            GlobalData::UserProfile->UserProfileData->UtcOffset = {};
            auto& manager = engine.CreateObject("Updates").AddComponent<UserShedulledUpdatesManager>();
            state.ResumeTiming();
            const auto year = testing_support::PlayAYear(engine, manager, 365, 2024);
            benchmark::DoNotOptimize(year.days);
            if (!year.faults.empty()) state.SkipWithError(year.faults.front().c_str());
            // Pausing here keeps the teardown out of the result: the globals are released first,
            // then the engine is destroyed at the closing brace, and timing resumes only after
            // that.
            state.PauseTiming();
            GlobalData::UserProfile.reset();
            GlobalData::Configurations.reset();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_YearOfScheduledUpdates)->Unit(benchmark::kMillisecond);
