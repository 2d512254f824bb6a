/** @file profile_files_test.cpp The profile file and its backup: rotation, damage, failures and kills mid-write. */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/do_in_background.h"
#include "core/routine_utils.h"
#include "engine/file_utils.h"
#include "profile/base64.h"
#include "profile/sample_profile.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "state/game_settings.h"

namespace {

using testing_support::GlobalsTest;
namespace fs = std::filesystem;

// Follows numbered profiles through save, rotation, damage and load. A number stamped into the
// debug id tells which save a file or a loaded profile came from; tests read it through the normal
// load or straight from one file.
class ProfileFilesTest : public GlobalsTest {
protected:
    fs::path live() const { return GlobalSettings::PATH_SAVE_PROFILE; }
    fs::path backup() const { return GlobalSettings::PATH_SAVE_PROFILE_BACKUP; }

    /// A full profile whose debug id carries a number, to tell one save from another.
    static std::shared_ptr<UserData> Profile(int stamp, int cars = 3) {
        UserSaveData save = testing_support::SampleSave();
        auto user = std::make_shared<UserData>(save.UserProfileData, save.Cars.value_or(CarList{}));
        // Extra cars make the saved file larger, which the kill test uses to lengthen a write.
        for (int i = 0; i < cars; ++i) user->Cars.push_back(testing_support::SampleCar("m" + std::to_string(i)));
        Stamp(*user, stamp);
        return user;
    }
    static void Stamp(UserData& user, int stamp) { user.UserProfileData->IdDebug = std::to_string(stamp); }
    // Throws when the id is absent, so a profile that was never stamped fails the test instead of
    // giving a number.
    static int StampOf(const std::shared_ptr<UserData>& user) { return std::stoi(user->UserProfileData->IdDebug.value()); }

    // The normal load, with its fall back to the backup. The text is handed out only when asked
    // for; a load can return a profile and still report an error.
    std::shared_ptr<UserData> Load(std::string* errorOut = nullptr) {
        std::string error;
        auto user = GlobalData::LoadProfile(error);
        if (errorOut) *errorOut = error;
        return user;
    }
    // Truncates first, so nothing of the valid content is left to decipher.
    static void Damage(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage"; }
    // Reads exactly one file, past the fall back in the normal load, so a test can say what the
    // live file and the backup hold separately. An unreadable file makes value() throw, which
    // fails the test.
    int StampIn(const fs::path& file) {
        auto text = SecurityUtils::DecryptSave(file);
        auto data = SerializeExtensions::Deserialize<UserSaveData>(text.value());
        return std::stoi(data.value().UserProfileData->IdDebug.value());
    }
};

TEST_F(ProfileFilesTest, TheFirstSaveLeavesNoBackupAndTheNextMovesItThere) {
    EXPECT_FALSE(Load());
    // SaveProfile returns a failure text or nothing, so false means that the save succeeded.
    ASSERT_FALSE(GlobalData::SaveProfile(Profile(1)));
    EXPECT_TRUE(fs::exists(live()));
    EXPECT_FALSE(fs::exists(backup()));
    ASSERT_FALSE(GlobalData::SaveProfile(Profile(2)));
    EXPECT_EQ(StampIn(live()), 2);
    EXPECT_EQ(StampIn(backup()), 1);
    auto back = Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(StampOf(back), 2);
    EXPECT_EQ(back->Cars.size(), Profile(0)->Cars.size());
    EXPECT_TRUE(Logged("[GlobalData] save profile for uid release-17 2"));
    // Saving no profile counts as no failure.
    EXPECT_FALSE(GlobalData::SaveProfile(nullptr));
}

TEST_F(ProfileFilesTest, ADamagedSaveWithAGoodBackupLoadsTheBackup) {
    GlobalData::SaveProfile(Profile(1));
    GlobalData::SaveProfile(Profile(2));
    Damage(live());
    std::string error;
    auto back = Load(&error);
    ASSERT_TRUE(back);
    EXPECT_EQ(StampOf(back), 1);
    EXPECT_NE(error.find("[Global Data] load profile failed"), std::string::npos);
    // Only the live file is reported; the backup was read without trouble.
    EXPECT_EQ(error.find("backup failed"), std::string::npos);

    // The save after a load from the backup keeps that good copy; the damaged file goes aside.
    ASSERT_FALSE(GlobalData::SaveProfile(Profile(3)));
    EXPECT_EQ(StampOf(Load()), 3);
    // Ordinary rotation would have moved the damaged file over the backup and lost the only good
    // copy.
    EXPECT_EQ(StampIn(backup()), 1);
    EXPECT_EQ(*engine::ReadFile(live().string() + ".corrupt"), "garbage");
    ASSERT_FALSE(GlobalData::SaveProfile(Profile(4)));
    // With a good live file again, rotation resumes: save 3 moves to the backup.
    EXPECT_EQ(StampIn(backup()), 3);
}

TEST_F(ProfileFilesTest, AMissingSaveWithABackupLoadsTheBackup) {
    GlobalData::SaveProfile(Profile(1));
    GlobalData::SaveProfile(Profile(2));
    fs::remove(live());  // as a kill between the two renames leaves it
    std::string error;
    auto back = Load(&error);
    ASSERT_TRUE(back);
    EXPECT_EQ(StampOf(back), 1);
    // A missing live file is not treated as an error, unlike a damaged one, since an interrupted
    // save can leave it so.
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_FALSE(GlobalData::SaveProfile(Profile(3)));
    EXPECT_EQ(StampIn(live()), 3);
    // There was no live file to move, so the backup stays at 1.
    EXPECT_EQ(StampIn(backup()), 1);
}

TEST_F(ProfileFilesTest, BothDamagedGivesNoProfileOneErrorWithBothTextsAndKeepsTheFilesAside) {
    GlobalData::SaveProfile(Profile(1));
    GlobalData::SaveProfile(Profile(2));
    Damage(live());
    Damage(backup());

    // Starts out filled, so that the empty result later shows that the routine cleared it.
    std::shared_ptr<UserData> result = Profile(99);
    bool done = false;
    RoutineUtils::Start(RoutineUtils::Then(GlobalData::LoadProfileRoutine(result), [&] { done = true; }));
    // The load needs real time as well as frames, hence the short sleep. The limit of 5000 rounds
    // turns a routine that never ends into a failed test instead of a hang.
    for (int i = 0; i < 5000 && !done; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(result);
    int entries = 0;
    for (const auto& e : Console::GetFullConsoleLog()) {
        // Other errors may stand in the log; only entries about loading the profile are counted.
        if (e.LogType != ConsoleLogType::Error || e.Text.find("[Global Data] load profile") == std::string::npos) continue;
        ++entries;
        const auto first = e.Text.find("[Global Data] load profile failed");
        const auto second = e.Text.find("[Global Data] load profile backup failed");
        EXPECT_NE(first, std::string::npos);
        EXPECT_NE(second, std::string::npos);
        EXPECT_LT(first, second);
    }
    // Both failures share a single entry, with the live file's text before the backup's.
    EXPECT_EQ(entries, 1);

    // The damaged files wait aside, untouched by the new profile's saves and by clearing the folder.
    EXPECT_FALSE(fs::exists(live()));
    EXPECT_FALSE(fs::exists(backup()));
    const auto aside = live().string() + ".corrupt", asideBackup = backup().string() + ".corrupt";
    EXPECT_EQ(*engine::ReadFile(aside), "garbage");
    GlobalData::ClearSaveFolder();
    // Two saves, so that the backup path is written as well and rotation has its chance to disturb
    // the files set aside.
    GlobalData::SaveProfile(Profile(5));
    GlobalData::SaveProfile(Profile(6));
    EXPECT_EQ(*engine::ReadFile(aside), "garbage");
    EXPECT_EQ(*engine::ReadFile(asideBackup), "garbage");
    EXPECT_EQ(StampOf(Load()), 6);
}

// Each case puts one value that does not fit its field into a whole save; the load keeps the
// profile, gives that field its default, keeps every other field and names the path in the log.
TEST_F(ProfileFilesTest, OneBadValueCostsOnlyItsField) {
    using SerializeExtensions::Json;
    DataModel::ContractData contract;
    contract.contractId = 4;
    contract.StartedTime = testing_support::Utc(2025, 2, 3, 4, 5, 6);
    contract.carIds = {"m1"};
    contract.sum = 250;
    UserSaveData sample = testing_support::SampleSave();
    // The sample is given a contract and a chip count, so that the paths in the cases below have
    // something to point at.
    sample.UserProfileData->Contracts = {contract};
    sample.UserProfileData->Resources["lucky_chip"] = 3;
    // Taken through the serialiser's own text, so it compares like for like with the result of a
    // later load.
    const Json original = Json::parse(SerializeExtensions::Serialize(sample));
    const Json defaultDate = Json::parse(SerializeExtensions::Serialize(DateTime{}));

    // The path of one field, the raw text put there, the value it must read as and the log line
    // that names it.
    struct Case {
        std::string pointer;
        std::string bad;  // as it stands in the file
        Json expected;    // what the field reads as
        std::string logged;
    };
    // The oversized integer is the one value that is not reset: it is capped at 2147483647. The
    // others fall to their field's default, which for Scale is 1 and not 0.
    const std::vector<Case> cases = {
        {"/UserProfileData/Resources/lucky_chip", "99999999999", 2147483647,
         "UserProfileData.Resources[\"lucky_chip\"]: 99999999999 does not fit a 32-bit int; read as 2147483647"},
        {"/Cars/0/Vinyls/0/X", "1e300", 0, "Cars[0].Vinyls[0].X: 1e+300 does not fit a float"},
        {"/Cars/1/Vinyls/0/Scale", "null", 1, "Cars[1].Vinyls[0].Scale: expected a number, got null"},
        {"/UserProfileData/TrackRecord/1/Time", "NaN", 0, "UserProfileData.TrackRecord[1].Time: expected a number"},
        {"/UserProfileData/CrateQuest/Quests/0/Progress", "1e308", 0,
         "UserProfileData.CrateQuest.Quests[0].Progress: 1e+308 does not fit a float"},
        {"/UserProfileData/TimeSlotsTasks/1/Id", "12", nullptr,
         "UserProfileData.TimeSlotsTasks[1].Id: expected a string, got number"},
        {"/UserProfileData/Contracts/0/StartedTime", "\"next Tuesday\"", defaultDate,
         "UserProfileData.Contracts[0].StartedTime: expected a date-time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        Json document = original;
        // A marker goes in first, because raw texts such as NaN cannot be placed in the document
        // as they stand.
        document[Json::json_pointer(c.pointer)] = "@BAD@";
        std::string text = SerializeExtensions::Dump(document, false);
        // The 7 characters are the marker's five and its two quotes; dropping the quotes too lets
        // the bad value stand as a bare token. The date case therefore brings quotes of its own.
        text.replace(text.find("\"@BAD@\""), 7, c.bad);
        ASSERT_TRUE(SecurityUtils::EncryptSave(live(), text));
        // Empties the log, so that the expected line can come only from this case's load.
        Console::Clear();

        std::string error;
        auto user = Load(&error);
        ASSERT_TRUE(user) << error;
        Json expected = original;
        expected[Json::json_pointer(c.pointer)] = c.expected;
        // Comparing the whole document shows that one field changed and all others kept their
        // values.
        EXPECT_EQ(Json::parse(SerializeExtensions::Serialize(UserSaveData(*user))), expected);
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        // A save with one repaired value is not treated as damaged: it stays in place and is not
        // set aside.
        EXPECT_FALSE(fs::exists(live().string() + ".corrupt"));
        EXPECT_TRUE(fs::exists(live()));
    }
    // The game's own texts for the values JSON numbers cannot hold still read as those values.
    ASSERT_FALSE(GlobalData::SaveProfile(std::make_shared<UserData>(sample.UserProfileData, *sample.Cars)));
    auto user = Load();
    ASSERT_TRUE(user);
    // The sample holds a not-a-number time and an infinite progress; they must survive a save and
    // a load and not be taken for bad values.
    EXPECT_TRUE(std::isnan(user->UserProfileData->TrackRecord.at(0).Time));
    EXPECT_TRUE(std::isinf(user->UserProfileData->Achievements.at(0).Progress));
}

TEST_F(ProfileFilesTest, FailedSavesLoseNothingAndTheirTextIsLocalisedOnTheMainThread) {
    GlobalData::SaveProfile(Profile(1));
    GlobalData::SaveProfile(Profile(2));
    // A directory under the name of the new file makes the write fail before either existing file
    // is touched.
    fs::create_directory(live().string() + ".new");  // the new file can never be put in place
    // The second attempt shows that a failure leaves nothing behind that would make the next one
    // rotate the files.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<LocalizableText> failure;
        // The save runs on a worker and returns an untranslated failure; its text is looked up by
        // Localize, called here on the main thread. The result is read only after the worker has
        // finished.
        DoInBackground worker([&] { failure = GlobalData::SaveProfile(Profile(3)); });
        while (worker.keepWaiting()) std::this_thread::yield();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Localize(), "Could not save the file profile");
        EXPECT_FALSE(failure->techInfo.empty());
    }
    EXPECT_EQ(StampIn(live()), 2);
    EXPECT_EQ(StampIn(backup()), 1);
}

TEST_F(ProfileFilesTest, ClearingTheFolderRemovesFilesAndFoldersAndTheCarCacheGoesAlone) {
    GlobalData::SaveProfile(Profile(1));
    fs::create_directories(GlobalSettings::PATH_CACHE_VISUAL + "cars");
    std::ofstream(GlobalSettings::PATH_CACHE_VISUAL + "cars/a.png") << "x";
    std::ofstream(dataFolder() / "config") << "x";
    // Gives the preferences something to store; their file is the one thing that must outlive the
    // clearing.
    engine().preferences().SetInt("StorageWriteAsked", 1);

    // The narrow clearing comes first, to show that it removes the picture cache and leaves the
    // profile.
    GlobalData::ClearAllCarCacheData();
    EXPECT_FALSE(fs::exists(GlobalSettings::PATH_CACHE_VISUAL));
    EXPECT_TRUE(fs::exists(live()));

    fs::create_directories(dataFolder() / "nested" / "deeper");
    GlobalData::ClearSaveFolder();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dataFolder())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"preferences.json"});
    EXPECT_TRUE(errors.entries.empty());
}

// The run's log is written into the data folder while a new player's load clears it.
TEST_F(ProfileFilesTest, ClearingTheFolderKeepsTheFilesNamedAsNoPartOfTheSave) {
    GlobalData::SaveProfile(Profile(1));
    // The stream stays open across the clearing, as a running program's log would.
    std::ofstream log(dataFolder() / "run.log");
    log << "before\n" << std::flush;
    std::ofstream(dataFolder() / "other.log") << "x";
    // One listed file does not exist, to show that a name without a file is no error.
    GlobalData::keptOnClear = {dataFolder() / "run.log", dataFolder() / "absent.log"};
    GlobalData::ClearSaveFolder();
    // The list is shared static state and would otherwise carry over into other tests.
    GlobalData::keptOnClear.clear();
    log << "after\n" << std::flush;

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dataFolder()))
        if (entry.path().filename() != "preferences.json") left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"run.log"});
    // Had the file been deleted and made again, the open stream would still write to the old,
    // nameless one and "after" would be missing here.
    EXPECT_EQ(*engine::ReadFile(dataFolder() / "run.log"), "before\nafter\n");
    EXPECT_TRUE(errors.entries.empty());
}

TEST_F(ProfileFilesTest, TheBuiltInConfigurationIsDecipheredAndAFailedLoadKeepsTheOneInUse) {
    const std::string document = R"({"Constants": [{"id": "dayStartHour", "value": "5"}], "Localization": []})";
    auto asset = std::make_shared<engine::TextAsset>();
    // The text form of the built-in configuration: enciphered first, then encoded as Base64, so
    // loading has to undo the two in reverse order.
    asset->text = Base64::Encode(*SecurityUtils::Encrypt(document, SecurityUtils::ConfigPassPhrase()));
    engine().resources().Register(GlobalSettings::PATH_CONFIG_INBUILD, asset);

    ASSERT_TRUE(GlobalData::LoadConfigurations(false, true));
    const auto first = GlobalData::Configurations;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Constants_dic.at("dayStartHour"), "5");
    EXPECT_TRUE(GlobalData::LoadConfigurations(false, true));
    EXPECT_EQ(GlobalData::Configurations, first);  // loaded already, not forced

    // The registered asset is changed in place, so the next forced load reads this text. The two
    // failures come at different steps, decoding and then deciphering, and both must leave the
    // configuration in use untouched.
    asset->text = "not base64 !";
    EXPECT_FALSE(GlobalData::LoadConfigurations(true, true));
    EXPECT_EQ(GlobalData::Configurations, first);
    asset->text = Base64::Encode(*SecurityUtils::Encrypt(document, "another pass phrase"));
    EXPECT_FALSE(GlobalData::LoadConfigurations(true, true));
    EXPECT_EQ(GlobalData::Configurations, first);
}

TEST_F(ProfileFilesTest, TheBuildsOwnConfigurationLoads) {
    // Nothing is registered here, so the load reads the resource that comes with the build.
    ASSERT_TRUE(GlobalData::LoadConfigurations(false, true));
    ASSERT_TRUE(GlobalData::Configurations);
    EXPECT_FALSE(GlobalData::Configurations->Cars.empty());
    EXPECT_TRUE(Logged("Load config from <color=#228822><b>RESOURCES FOLDER</b></color>..."));
}

// A child writes the settings and the profile over and over and is killed at random moments;
// after every kill the next load must find the last finished write or the one in flight. Every
// third round starts from a damaged live file, as after a load from the backup.
TEST_F(ProfileFilesTest, AKillAtAnyMomentLeavesTheNewOrThePreviousFiles) {
    auto profile = Profile(0, 12);
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    // The frame rate serves as the settings' stamp, as the debug id does for the profile.
    GlobalData::GameSettings->TargetFrameRate = 0;
    ASSERT_FALSE(GlobalData::SaveProfile(profile));
    GlobalData::SaveSettings();

    // Kill moments spread over a few writes, whatever this machine's speed.
    const auto start = std::chrono::steady_clock::now();
    // Times five ordinary saves, to learn how long one takes on this machine.
    for (int i = 1; i <= 5; ++i) {
        Stamp(*profile, 0);
        GlobalData::SaveProfile(profile);
    }
    const auto perWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
    std::mt19937 random(20240229);
    // The delay runs from 0 to three writes, but to at least 200 microseconds: 1000 per write
    // gives 0 to 3000, while 40 would give only 120 and is raised to 200. The seed is fixed, but
    // the range follows the measured speed.
    std::uniform_int_distribution<long> moment(0, std::max<long>(200, 3 * perWrite.count()));

    int profileOnDisk = 0, settingsOnDisk = 0;
    int rounds = 0, caughtInFlight = 0;  // kills that came in the middle of a write
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    GlobalData::IsDebugLog = false;  // the child logs nothing
    // At least ten rounds however slow a loaded machine is; more while time allows.
    while (rounds < 10 || (rounds < 80 && std::chrono::steady_clock::now() < deadline)) {
        ++rounds;
        if (rounds % 3 == 0) {
            // As after a load that found the live file damaged: the backup holds the good copy.
            Damage(live());
            auto fromBackup = Load();
            ASSERT_TRUE(fromBackup) << "round " << rounds << ": the backup is not a profile";
            // The number on disk steps back to the backup's, because that is the copy the coming
            // round must preserve.
            profileOnDisk = StampOf(fromBackup);
        }
        // Lies above both numbers, so no stamp of this round can be mistaken for an older save:
        // with profile 7 and settings 8 the child starts at 9.
        const int first = std::max(profileOnDisk, settingsOnDisk) + 1;
        // Clears what an earlier kill left, so that traces found after this round belong to this
        // round.
        for (const auto& trace : {live().string() + ".new", live().string() + ".new.tmp", (dataFolder() / "settings.tmp").string()})
            fs::remove(trace);
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            // The child never ends by itself unless something fails: code 3 means a failed save,
            // code 4 a failed report. Settings are written first and the profile second, so a kill
            // between them can leave the settings one number ahead.
            for (int stamp = first;; ++stamp) {
                GlobalData::GameSettings->TargetFrameRate = stamp;
                GlobalData::SaveSettings();
                Stamp(*profile, stamp);
                if (GlobalData::SaveProfile(profile)) ::_exit(3);
                // Reported only after both files are written, so any number the parent reads
                // stands for two finished writes.
                if (::write(channel[1], &stamp, sizeof stamp) != sizeof stamp) ::_exit(4);
            }
        }
        ::close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that left through one of its exit codes was not ended by the signal, and the
        // round would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        // What an interrupted write leaves behind shows that the kill came in the middle of one.
        for (const char* trace : {".new", ".new.tmp"}) caughtInFlight += fs::exists(live().string() + trace);
        caughtInFlight += fs::exists(dataFolder() / "settings.tmp");
        // Keeps the last number reported, or 0 when no pass was finished. The loop ends because
        // the child is dead and the parent's own writing end is closed, so the pipe runs dry and
        // closes.
        int finished = 0, stamp = 0;
        while (::read(channel[0], &stamp, sizeof stamp) == sizeof stamp) finished = stamp;
        ::close(channel[0]);
        // Each file holds its last finished write, or the one the kill interrupted.
        const auto allowed = [&](int before) {
            return finished ? std::pair{finished, finished + 1} : std::pair{before, first};
        };

        std::string error;
        // The normal load is used on purpose: after a kill between the renames the profile may
        // exist only in the backup, which is just as valid a result.
        auto back = Load(&error);
        ASSERT_TRUE(back) << "round " << rounds << ": " << error;
        const int loaded = StampOf(back);
        const auto [oldProfile, newProfile] = allowed(profileOnDisk);
        EXPECT_TRUE(loaded == oldProfile || loaded == newProfile)
            << "round " << rounds << ": profile " << loaded << ", expected " << oldProfile << " or " << newProfile;

        GameSettings settings;
        // The settings are read straight from their file, so a half-written one fails to parse
        // here and cannot hide behind defaults.
        ASSERT_NO_THROW(nlohmann::json::parse(*engine::ReadFile(dataFolder() / "settings")).get_to(settings))
            << "round " << rounds;
        const auto [oldSettings, newSettings] = allowed(settingsOnDisk);
        EXPECT_TRUE(settings.TargetFrameRate == oldSettings || settings.TargetFrameRate == newSettings)
            << "round " << rounds << ": settings " << settings.TargetFrameRate;
        // Carries on from what was actually found, since either of the two allowed numbers may be
        // the one on disk.
        profileOnDisk = loaded;
        settingsOnDisk = settings.TargetFrameRate;
    }
    RecordProperty("rounds", rounds);
    // Recorded and not checked, because whether a kill lands inside a write depends on chance and
    // on the machine.
    RecordProperty("caughtInFlight", caughtInFlight);
}

}  // namespace
