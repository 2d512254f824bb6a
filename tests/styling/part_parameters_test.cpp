/** @file part_parameters_test.cpp The text form of a body part's extra parameters. */
#include <gtest/gtest.h>

#include <vector>

#include "profile/external_part_data_extensions.h"

namespace {

using DataModel::ExternalPartAddParamType;
namespace E = ExternalPartDataExtensions;

// Whole numbers carry no point and trailing zeros are dropped, so 19 is "19". A third is cut to
// seven significant digits, 0.3333333.
TEST(PartParameters, ValuesAreWrittenInTheGeneralFormWithSevenDigitsAndAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0.25f, "0.25"}, {1, "1"}, {0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {19, "19"},
                                           {17.5f, "17.5"}, {0, "0"}}) {
        SCOPED_TRACE(c.text);
        // A fresh part for each case, so the count of 1 cannot come from an earlier one.
        DataModel::ExternalPartData part;
        E::SetAdditionalParameter(part, ExternalPartAddParamType::rimSize, c.value);
        ASSERT_EQ(part.AdditionalParams.count("rimSize"), 1u) << "the key is the member's name";
        EXPECT_EQ(part.AdditionalParams.at("rimSize"), c.text);
    }
}

TEST(PartParameters, ASecondSetReplacesAndAMissingKeyGivesTheDefaultOrNone) {
    DataModel::ExternalPartData part;
    E::SetAdditionalParameter(part, "rimSize", 18);
    // The text key and the enum member reach the same entry, so 19 replaces 18 instead of standing
    // beside it.
    E::SetAdditionalParameter(part, ExternalPartAddParamType::rimSize, 19);
    EXPECT_EQ(part.AdditionalParams.size(), 1u);
    EXPECT_EQ(E::GetAdditionalParameter(part, ExternalPartAddParamType::rimSize), "19");
    EXPECT_EQ(E::GetAdditionalParameter(part, "alpha"), std::nullopt);
    // The default comes back as text in the same written form, so callers parse one kind of value.
    EXPECT_EQ(E::GetAdditionalParameter(part, ExternalPartAddParamType::alpha, 0.0f), "0");
    EXPECT_EQ(E::ParseValue(E::GetAdditionalParameter(part, "rimSize")), 19.0f);
    // Parsing must use up the whole text: a decimal comma or a trailing letter gives none, not a
    // partial number.
    for (const char* bad : {"", "abc", "1,5", "2x", "nan"}) EXPECT_EQ(E::ParseValue(std::string(bad)), std::nullopt) << bad;
}

}  // namespace
