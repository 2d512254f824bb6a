/** @file enum_leaders_tab.h The tabs of the season leader board. */
#pragma once

enum class EnumLeadersTab { LeaguePoints = 0, Cars = 1, PlayersExp = 2, TournamentPoints = 3, GarageCarsCOG = 4, PVP = 5 };

inline constexpr int kLeadersTabCount = 6;
