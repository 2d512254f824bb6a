/** @file test_nickname_generator.cpp A sample of the rival nicknames, written to the log at start. */
#include "debug/test_nickname_generator.h"

#include <string>

#include "engine/log.h"
#include "race/nickname_generator.h"

void TestNicknameGenerator::Start() {
    std::string names;
    for (int i = 0; i < kCount; ++i) {
        if (i) names += '\n';
        names += NicknameGenerator::GenerateNickname();
    }
    engine::Log::Info(names);
}
