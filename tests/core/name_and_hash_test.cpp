/** @file name_and_hash_test.cpp Letter-chain names and MD5 digests. */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "common/engine_fixture.h"
#include "core/hash_md5.h"
#include "core/markov_name_generator.h"
#include "core/md5_hash_generator.h"
#include "engine/random.h"

namespace {

// Compares digests with known values and checks names built from letter chains. The digest comes
// in three forms: lower-case hex for text, Base64 for files and upper-case hex for a serialised
// object. The name generator cuts its samples into short keys, notes which letter follows each key
// and walks these chains to build a name. Small sample lists make the chains predictable, and the
// default generator is seeded so that its names repeat from run to run.
TEST(HashMD5Test, PublishedDigestsInLowerCaseWithLeadingZeros) {
    EXPECT_EQ(HashMD5::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashMD5::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(HashMD5::Md5Sum("\xD0\xBF\xD1\x80\xD0\xB8"), HashMD5::Md5Sum(std::string("\xD0\xBF\xD1\x80\xD0\xB8")));
    EXPECT_EQ(HashMD5::Md5Sum("363").substr(0, 2), "00");  // a digest that starts with a zero byte
}

TEST(HashMD5Test, FileDigestInBase64AndEmptyForMissingFile) {
    testing_support::TempFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the digest reads the file.
    std::ofstream(folder.path() / "f") << "The quick brown fox jumps over the lazy dog";
    // The Base64 text encodes the 16 raw digest bytes, not the hex form, which gives 24 characters
    // with two padding signs.
    EXPECT_EQ(HashMD5::Md5FileBase64(folder.path() / "f"), "nhB9nTcrtoJr2B01QqQZ1g==");
    EXPECT_EQ(HashMD5::Md5FileBase64(folder.path() / "missing"), "");
}

TEST(MD5HashGeneratorTest, UpperCaseDigestOfTheSerialisedObject) {
    const nlohmann::json object = {{"a", 1}};
    auto key = MD5HashGenerator::GenerateKey(&object);
    ASSERT_TRUE(key);
    // The digest covers the compact JSON text without spaces, so a change in how the object is
    // serialised changes the key.
    EXPECT_EQ(*key, detail::Hex(detail::Md5Bytes(R"({"a":1})"), true));
    EXPECT_EQ(key->size(), 32u);
    EXPECT_THROW(MD5HashGenerator::GenerateKey<nlohmann::json>(nullptr), std::invalid_argument);
}

TEST(MarkovNameGeneratorTest, ShortSamplesAreDroppedAndChainsCountOccurrences) {
    // One entry may hold several samples: it is split at the comma, trimmed and put in upper case.
    // AB is dropped because a key of two letters needs a third to follow it.
    MarkovNameGenerator generator({"AB", " abc , ABD", "ABC"}, 2, 1);
    EXPECT_EQ(generator.samples(), (std::vector<std::string>{"ABC", "ABD", "ABC"}));
    // Followers are kept with their repeats. C stands twice and D once, so an even pick from the
    // list gives C two times in three.
    EXPECT_EQ(generator.chains().at("AB"), (std::vector<char>{'C', 'D', 'C'}));
    // An unknown key gives a question mark and not an error.
    EXPECT_EQ(generator.GetLetter("ZZ"), "?");
}

TEST(MarkovNameGeneratorTest, NamesAreNewUntilResetAndNameCased) {
    engine::Random::Seed(7);
    auto generator = MarkovNameGenerator::CreateDefault();
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string name = generator.GetNextName();
        EXPECT_GE(name.size(), 4u);
        // The insertion fails for a name seen before, so this demands 50 different names from one
        // generator.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        EXPECT_TRUE(std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return !std::isupper(c); }));
    }
}

TEST(MarkovNameGeneratorTest, WordsAreCapitalisedOneByOne) {
    // The sample has nine characters and a key takes eight, so there is one key with M as its only
    // follower.
    MarkovNameGenerator generator({"MR X TEAM"}, 8, 1);  // one chain only: the sample comes back whole
    EXPECT_EQ(generator.GetNextName(), "Mr X Team");
}

TEST(MarkovNameGeneratorTest, ExhaustedSamplesStillAnswer) {
    MarkovNameGenerator generator({"ABC"}, 2, 1);
    EXPECT_EQ(generator.GetNextName(), "Abc");
    EXPECT_EQ(generator.GetNextName(), "Abc");  // the only possible name, given again after the retries
}

}  // namespace
