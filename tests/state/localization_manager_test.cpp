/** @file localization_manager_test.cpp Text lookup, the fallback texts, languages and placeholders. */
#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/composite_format.h"
#include "state/language_helper.h"

namespace {

using testing_support::GlobalsTest;
using L = engine::SystemLanguage;

// Exercises text lookup through its layers: the configuration's rows first, then the system
// messages, then the key itself, while counting the announced language changes.
class LocalizationTest : public GlobalsTest {
protected:
    LocalizationTest() {
        EventManager::AddEventListener(LocalizationManager::CHANGED_EVENT, Handler());
    }
    ~LocalizationTest() override { EventManager::RemoveEventListener(LocalizationManager::CHANGED_EVENT, Handler()); }
    // Used for both adding and removing, so that the two handlers always match.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &LocalizationTest::OnChanged); }
    void OnChanged(Events::Event&) { ++changes; }

    /// A configuration whose Localization table holds the rows.
    static void UseRows(std::vector<LocalizationConfig> rows) {
        // The dictionary stores pointers into the row vector, so it is filled only after the rows
        // have been moved to their final place, and the vector must not grow afterwards. Rows
        // without an id get no entry, and of two ids with the same normalised key the first wins.
        auto c = std::make_shared<Configurations>();
        c->Localization = std::move(rows);
        for (const auto& row : c->Localization)
            if (!row.id.empty()) c->Localization_dic.emplace(NormalizeLocalizationKey(row.id), &row);
        GlobalData::Configurations = c;
    }

    int changes = 0;
};

TEST_F(LocalizationTest, FindsRowsByNormalisedKeyInTheCurrentLanguage) {
    UseRows({{"error_unknown", "Ошибка", "Failure"}, {"Greeting", "Привет, {0}!", "Hello, {0}!"}});
    // Surrounding blanks and letter case do not count in a lookup.
    EXPECT_EQ(LocalizationManager::Get("  Error_UNKNOWN \t"), "Failure");
    EXPECT_EQ(LocalizationManager::Get("greeting", {"Ann"}), "Hello, Ann!");
    LocalizationManager::Initialize(L::Russian);
    EXPECT_EQ(LocalizationManager::Get("error_unknown"), "Ошибка");
    EXPECT_EQ(LocalizationManager::Get("GREETING", {"Аня"}), "Привет, Аня!");
}

TEST_F(LocalizationTest, AMissingKeyGivesTheKeyAsPassed) {
    UseRows({{"known", "р", "e"}});
    // Normalising serves the search only: the answer for a miss is the text as passed, with its
    // capitals and outer spaces. A key of nothing but blanks is the exception and gives an empty
    // text.
    for (const char* key : {"3", "  Some Key ", "no_such_key"}) EXPECT_EQ(LocalizationManager::Get(key), key);
    EXPECT_EQ(LocalizationManager::Get(""), "");
    EXPECT_EQ(LocalizationManager::Get("   "), "");
}

TEST_F(LocalizationTest, AnEmptyRussianTextFallsBackToTheSystemMessagesNeverToEnglish) {
    UseRows({{"error_read_file", "", "Config text {0}"}, {"only_english", "", "English only"}});
    LocalizationManager::Initialize(L::Russian);
    // The empty Russian cell passes the lookup on to the system messages, whose Russian text still
    // gets its argument. The other key has no row there, so the key itself comes back, not the
    // English text.
    EXPECT_EQ(LocalizationManager::Get("error_read_file", {"x"}), "Не удалось прочитать файл x");
    EXPECT_EQ(LocalizationManager::Get("only_english"), "only_english");
    LocalizationManager::Initialize(L::English);
    EXPECT_EQ(LocalizationManager::Get("error_read_file", {"x"}), "Config text x");
    EXPECT_EQ(LocalizationManager::Get("only_english"), "English only");
}

TEST_F(LocalizationTest, BeforeAnyConfigurationOnlyTheSystemMessagesAnswer) {
    // No rows are set up in this test, so the answers come from the system messages alone.
    EXPECT_EQ(LocalizationManager::Get("error_save_file", {"profile"}), "Could not save the file profile");
    EXPECT_EQ(LocalizationManager::Get("greeting"), "greeting");
}

TEST_F(LocalizationTest, CachedRowsFollowTheLanguageAndSurviveAReplacedConfiguration) {
    UseRows({{"key", "ключ", "key text"}});
    // This lookup is what fills the cache; without it the replaced configuration below would
    // already answer with the bare key.
    EXPECT_EQ(LocalizationManager::Get("key"), "key text");
    UseRows({});  // the cached row outlives the configuration it came from
    EXPECT_EQ(LocalizationManager::Get("key"), "key text");
    LocalizationManager::Initialize(L::Russian);  // a change clears the cache
    // The language change emptied the cache, so the lookup now meets the empty table.
    EXPECT_EQ(LocalizationManager::Get("key"), "key");
}

TEST_F(LocalizationTest, EscapedLineBreaksBecomeRealOnes) {
    // The doubled backslashes put two characters, a backslash and an n, into the row; the lookup
    // turns them into one line break.
    UseRows({{"two_lines", "", "first\\nsecond\\n"}});
    EXPECT_EQ(LocalizationManager::Get("two_lines"), "first\nsecond\n");
}

TEST_F(LocalizationTest, PlaceholdersThatDoNotFitGiveTheTextUnformattedAndALogLine) {
    UseRows({{"two", "", "{0} and {1}"}, {"broken", "", "100% {done"}});
    // One argument for two placeholders: nothing is filled in partially, the whole text comes back
    // as it was.
    EXPECT_EQ(LocalizationManager::Get("two", {"a"}), "{0} and {1}");
    EXPECT_TRUE(Logged("does not fit"));
    EXPECT_EQ(LocalizationManager::Get("broken", {"a"}), "100% {done");
    EXPECT_EQ(LocalizationManager::Get("broken"), "100% {done");  // no arguments: no formatting
}

TEST_F(LocalizationTest, OnlySupportedLanguagesAndOnlyRealChangesAreAnnounced) {
    // French is replaced by English, which is already current, so nothing is announced.
    LocalizationManager::Initialize(L::French);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), L::English);
    EXPECT_EQ(changes, 0);
    LocalizationManager::Initialize(L::Russian);
    LocalizationManager::Initialize(L::Russian);
    EXPECT_EQ(changes, 1);
    // An unknown language also becomes English, but this time it is a change from Russian and
    // counts as the second.
    LocalizationManager::Initialize(L::Unknown);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), L::English);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(LocalizationManager::ValidateLanguage(L::German), L::English);
    EXPECT_EQ(LocalizationManager::ValidateLanguage(L::Russian), L::Russian);
}

TEST_F(LocalizationTest, WakingResetsTheLanguageToEnglishAndADamagedDocumentLeavesNoFallbacks) {
    LocalizationManager::Initialize(L::Russian);
    auto asset = std::make_shared<engine::TextAsset>();
    // Cut off in the middle of a row, so parsing fails and no row at all is taken over.
    asset->text = "{\"SystemMessages\": [{\"id\": 5";
    auto& object = engine().CreateObject("Other");
    // The build bracket lets the component get its document before it wakes, which is when it
    // reads it and resets the language.
    engine().BeginBuild();
    object.AddComponent<LocalizationManager>().SystemMessages = asset;
    engine().EndBuild();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), L::English);
    EXPECT_TRUE(LocalizationManager::LocalizationStandby.empty());
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_EQ(LocalizationManager::Get("error_save_file"), "error_save_file");
}

TEST(CompositeFormatTest, FillsPlaceholdersAndRefusesWhatDoesNotFit) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        std::optional<std::string> result;
    };
    // Doubled braces stand for single ones. A width of 4 pads on the left and -4 on the right; a
    // format such as N2 has no effect on a text argument, and spare arguments are ignored. An
    // index without an argument, an unclosed or stray brace, a name, a negative index or a huge
    // width refuses the whole text.
    const std::vector<Case> cases{
        {"{0} of {1}", {"3", "5"}, "3 of 5"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"[{0,4}] [{0,-4}]", {"ab"}, "[  ab] [ab  ]"},
        {"{0:N2}%", {"7"}, "7%"},
        {"none", {"unused"}, "none"},
        {"{1}", {"a"}, std::nullopt},
        {"{0", {"a"}, std::nullopt},
        {"0}", {"a"}, std::nullopt},
        {"{}", {"a"}, std::nullopt},
        {"{x}", {"a"}, std::nullopt},
        {"{-1}", {"a"}, std::nullopt},
        {"{0,999999999}", {"a"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CompositeFormat(c.format, c.args), c.result) << c.format;
}

TEST(LanguageHelperTest, GivesTwoLetterCodes) {
    // The codes are not strictly ISO 639-1: Belarusian gives BY and Hebrew the older IW. Languages
    // without a code of their own, and Unknown, give EN.
    for (auto [language, code] : std::vector<std::pair<L, std::string>>{
             {L::Afrikaans, "AF"}, {L::Belarusian, "BY"}, {L::English, "EN"}, {L::Hebrew, "IW"}, {L::Hungarian, "HU"},
             {L::Russian, "RU"}, {L::Vietnamese, "VI"}, {L::ChineseSimplified, "EN"}, {L::Unknown, "EN"}})
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(language), code);
}

}  // namespace
