/** @file build_settings.h Identifiers of this build at outside services. */
#pragma once

namespace BuildSettings {
inline constexpr const char* kPromoGameId = "41";
inline constexpr const char* kPromoPortId = "2";
inline constexpr const char* kPromoProviderId = "1";
}  // namespace BuildSettings
