/** @file base64_test.cpp Base64 of the configuration texts: the standard alphabet with padding, and refusals. */
#include <gtest/gtest.h>

#include "profile/base64.h"

namespace {

TEST(Base64, EncodesAndDecodes) {
    struct Case {
        std::string bytes, text;
    };
    for (const Case& c : {Case{"", ""}, Case{"A", "QQ=="}, Case{"AB", "QUI="}, Case{"ABC", "QUJD"},
                          Case{std::string("\x00\xff\xfe", 3), "AP/+"}}) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(Base64::Decode("QUJD\r\nQQ==\n"), "ABCA");
    for (const char* bad : {"QQ=", "Q!==", "QQ==QUJD", "A=BC", "===="}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
