/** @file nickname_generator.h Player-like nicknames for generated rivals: a letter-chain name, decorated. */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// Every draw goes through engine::Random; the forms with a draw take it from the caller.
namespace NicknameGenerator {

inline constexpr std::array<std::string_view, 11> symmetricPrefAndEnd{"_", "xXx", "xxx", "-", "-1-", "-i-",
                                                                      "==", "zzz", "=", "#", "."};
inline constexpr std::array<std::string_view, 5> prefix{"pro-", "Pro", "Super", "i-", "I_AM_"};
inline constexpr std::array<std::string_view, 5> ending{"777", "-X", "2000", "-TM", "-Z"};
inline constexpr float chanceBigSmallLiteral = 0.1f;
inline constexpr float chanceBigFirstAndEnd = 0.25f;
inline constexpr float chanceBigTwoLiterals = 0.1f;
inline constexpr float chanceSymmetricDecor = 0.25f;
inline constexpr float chancePrefix = 0.25f;
inline constexpr float chanceEnding = 0.25f;

std::string GenerateNickname();
std::string ToDecorateNickname(const std::string& name);
/// Some letters in upper case.
std::string DecorateName(const std::string& name);
std::string DecorateName(const std::string& name, float draw);
/// At most one frame, prefix or ending.
std::string DecorateAdditional(const std::string& name);
std::string DecorateAdditional(const std::string& name, float draw);

}  // namespace NicknameGenerator
