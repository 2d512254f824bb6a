/** @file nickname_generator.cpp Capitals and decorations of generated nicknames. */
#include "race/nickname_generator.h"

#include <cctype>

#include "core/markov_name_generator.h"
#include "engine/random.h"

namespace NicknameGenerator {

namespace {

// Builds a nickname in two independent steps: a name from the letter chain gets some capitals,
// then perhaps a frame, prefix or ending. Each step compares one draw with running sums of its
// chances, and a draw above the last sum leaves the text as it was. The chain generator is created
// on first use and shared by later calls.
MarkovNameGenerator& Generator() {
    static MarkovNameGenerator generator = MarkovNameGenerator::CreateDefault();
    return generator;
}

// The cast to unsigned char matters: toupper has undefined behaviour for a negative char other
// than EOF.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& entries) {
    return entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

std::string GenerateNickname() { return ToDecorateNickname(Generator().GetNextName()); }

std::string ToDecorateNickname(const std::string& name) { return DecorateAdditional(DecorateName(name)); }

std::string DecorateName(const std::string& name) { return DecorateName(name, engine::Random::Value()); }

std::string DecorateName(const std::string& name, float draw) {
    std::string result = name;
    if (result.empty()) return result;
    const std::size_t last = result.size() - 1;
    // The sums are 0.1, 0.35 and 0.45. A draw of 0.05 turns "marko" into "MaRkO", 0.2 into
    // "MarkO", 0.4 into "MArKO", and 0.8 leaves it.
    if (draw <= chanceBigSmallLiteral) {
        for (std::size_t i = 0; i < result.size(); i += 2) result[i] = Upper(result[i]);
    } else if (draw <= chanceBigSmallLiteral + chanceBigFirstAndEnd) {
        result[0] = Upper(result[0]);
        result[last] = Upper(result[last]);
    } else if (draw <= chanceBigSmallLiteral + chanceBigFirstAndEnd + chanceBigTwoLiterals) {
        for (std::size_t i = 0; i < 2 && i < result.size(); ++i) result[i] = Upper(result[i]);
        // Counts back from the end; the size check keeps last - i from wrapping below zero on a
        // one-letter name.
        for (std::size_t i = 0; i < 2 && i < result.size(); ++i) result[last - i] = Upper(result[last - i]);
    }
    return result;
}

std::string DecorateAdditional(const std::string& name) { return DecorateAdditional(name, engine::Random::Value()); }

std::string DecorateAdditional(const std::string& name, float draw) {
    // The sums are 0.25, 0.5 and 0.75, so a draw of 0.6 adds an ending.
    if (draw <= chanceSymmetricDecor) {
        const std::string frame(Pick(symmetricPrefAndEnd));
        return frame + name + frame;
    }
    if (draw <= chanceSymmetricDecor + chancePrefix) return std::string(Pick(prefix)) + name;
    if (draw <= chanceSymmetricDecor + chancePrefix + chanceEnding) return name + std::string(Pick(ending));
    return name;
}

}  // namespace NicknameGenerator
