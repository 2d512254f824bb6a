/** @file localized_labels_test.cpp The localised label and the localised bindable source, across a change of language. */
#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_formatters.h"
#include "state/localize_tmp_text.h"
#include "state/localized_string_provider.h"

namespace {

using testing_support::GlobalsTest;
using engine::SystemLanguage;

// Builds labels fed directly by a key or through a provider, an optional formatter and a binding,
// then checks that the shown text follows the current language along either path.
class LocalizedLabelsTest : public GlobalsTest {
protected:
    LocalizedLabelsTest() {
        auto c = std::make_shared<Configurations>();
        c->Localization = {{"title", "Гараж", "Garage"}, {"race", "гонка ё", "race"}};
        // The ids are in lower case already, so they serve as lookup keys unchanged. The pointers
        // stay valid because the configuration owns the vector and nothing is added to it later.
        for (const auto& row : c->Localization) c->Localization_dic.emplace(row.id, &row);
        GlobalData::Configurations = c;
    }

    // The key is set inside the build bracket, before the component wakes and shows its text. Only
    // the localising component is added; the text component is then found on the same object.
    engine::ui::Text& Label(const std::string& key) {
        auto& object = engine().CreateObject("Label " + key);
        engine().BeginBuild();
        object.AddComponent<LocalizeTMPText>().key = key;
        engine().EndBuild();
        return *object.GetComponent<engine::ui::Text>();
    }
    /// A label bound to a provider of the phrase, through an upper-case formatter when asked.
    engine::ui::Text& BoundLabel(const std::string& phrase, bool upperCase) {
        auto& object = engine().CreateObject("Bound " + phrase);
        engine().BeginBuild();
        auto& text = object.AddComponent<engine::ui::Text>();
        auto& provider = object.AddComponent<LocalizedStringProvider>();
        provider.PhraseName = phrase;
        auto& binding = object.AddComponent<engine::ui::TextBinding>();
        // The formatter's own argument is left unset here, so it takes its input from the provider
        // on the same object; the binding reads the formatter and never the provider directly.
        if (upperCase) {
            auto& formatter = object.AddComponent<engine::ui::UpperCaseFormatter>();
            binding.source = formatter.GetHandle<engine::ui::DataProvider>();
        } else {
            binding.source = provider.GetHandle<engine::ui::DataProvider>();
        }
        engine().EndBuild();
        return text;
    }
};

TEST_F(LocalizedLabelsTest, LabelsShowTheirTextAndAnEmptyKeyShowsNothing) {
    EXPECT_EQ(Label("title").text, "Garage");
    EXPECT_EQ(Label("").text, "");
    EXPECT_EQ(Label("missing_key").text, "missing_key");
    EXPECT_EQ(BoundLabel("title", false).text, "Garage");
    EXPECT_EQ(BoundLabel("", false).text, "");
}

TEST_F(LocalizedLabelsTest, ALanguageChangeRefreshesEveryEnabledLabelAtOnce) {
    auto& plain = Label("title");
    auto& bound = BoundLabel("title", false);
    auto& upper = BoundLabel("race", true);
    auto& hidden = Label("race");
    // Switched off after it has shown the English text, so there is an outdated text to keep
    // through the change.
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(upper.text, "RACE");

    LocalizationManager::Initialize(SystemLanguage::Russian);
    EXPECT_EQ(plain.text, "Гараж");
    EXPECT_EQ(bound.text, "Гараж");
    // The change travels the whole chain: the provider gives the new phrase, the formatter raises
    // it and the binding writes it into the label.
    EXPECT_EQ(upper.text, "ГОНКА Ё");
    EXPECT_EQ(hidden.text, "race");  // a disabled label does not hear the change...
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text, "гонка ё");  // ...and catches up when enabled

    LocalizationManager::Initialize(SystemLanguage::English);
    EXPECT_EQ(plain.text, "Garage");
    EXPECT_EQ(upper.text, "RACE");
}

TEST_F(LocalizedLabelsTest, AFormatterWithItsOwnArgumentKeepsIt) {
    auto& object = engine().CreateObject("Own");
    // A second provider on another object, so that the formatter has two possible inputs: this
    // one, named explicitly, and the one beside it with the phrase "race".
    auto& other = engine().CreateObject("Other source").AddComponent<LocalizedStringProvider>();
    other.PhraseName = "title";
    engine().BeginBuild();
    auto& text = object.AddComponent<engine::ui::Text>();
    object.AddComponent<LocalizedStringProvider>().PhraseName = "race";
    auto& formatter = object.AddComponent<engine::ui::UpperCaseFormatter>();
    formatter.argument.source = other.GetHandle<engine::ui::DataProvider>();
    object.AddComponent<engine::ui::TextBinding>().source = formatter.GetHandle<engine::ui::DataProvider>();
    engine().EndBuild();
    // RACE here would mean that the neighbouring provider had replaced the argument that was set.
    EXPECT_EQ(text.text, "GARAGE");
}

TEST(UpperTextTest, ChangesLatinAndCyrillicLettersOnly) {
    // Three characters guard against a simple shift of 32 code points: ÷ would become ×, ÿ would
    // become ß, and ё lies 80 from its capital, not 32. Scripts without letter case pass through
    // unchanged.
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"abc xyz 123!", "ABC XYZ 123!"}, {"привет, ёж", "ПРИВЕТ, ЁЖ"}, {"çà ÷ ÿ", "ÇÀ ÷ ÿ"}, {"日本", "日本"}, {"", ""}})
        EXPECT_EQ(engine::ui::ToUpperText(in), out) << in;
}

}  // namespace
