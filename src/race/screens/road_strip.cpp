/** @file road_strip.cpp Drawing the lanes cell by cell. */
#include "race/screens/road_strip.h"

#include <algorithm>
#include <cmath>

namespace RoadStrip {
namespace {

// Draws the road around the player as text, one row of cells per lane, and the whole track as a
// single map line. Render turns metres into cells with CellOf and lets Put settle which symbol
// keeps a shared cell. With 20 m behind, 100 m ahead and 5 m per cell, a row has 24 cells.
constexpr int kCells = static_cast<int>((kBehind + kAhead) / kCell);

// The lower rank wins a cell. Places 1 to 9 keep their own number, which is why the other symbols
// start at 10.
int Rank(char c) {
    switch (c) {
        case 'P': return 0;
        case 'T': return 10;
        case 'X': return 11;
        case '$': return 12;
        case '=': return 13;
        case '#': return 14;
        case '.': return 99;
        default: return 1 + (c - '1');  // a rival's place
    }
}

char Symbol(const Thing& t) {
    switch (t.kind) {
        case Kind::Player: return 'P';
        case Kind::Rival: return t.place >= 1 && t.place <= 9 ? static_cast<char>('0' + t.place) : '9';
        case Kind::Traffic: return 'T';
        case Kind::Obstacle: return 'X';
        case Kind::Prize: return '$';
        case Kind::NitroLane: return '=';
    }
    return '.';
}

// The player lands in cell 4 (20 / 5). Something 22 m behind gives -0.4, which floor turns into
// -1, off the strip; plain truncation would draw it in cell 0.
int CellOf(float metres, float playerMetres) {
    return static_cast<int>(std::floor((metres - playerMetres + kBehind) / kCell));
}

void Put(std::string& row, int cell, char c) {
    if (cell < 0 || cell >= kCells) return;
    if (Rank(c) < Rank(row[static_cast<std::size_t>(cell)])) row[static_cast<std::size_t>(cell)] = c;
}

}  // namespace

std::vector<std::string> Render(int lanes, float playerMetres, const std::vector<Thing>& things, float finish) {
    std::vector<std::string> rows(static_cast<std::size_t>(std::max(lanes, 0)), std::string(kCells, '.'));
    for (const Thing& t : things) {
        if (t.lane < 0 || t.lane >= lanes) continue;
        std::string& row = rows[static_cast<std::size_t>(t.lane)];
        const int first = CellOf(t.metres, playerMetres);
        const int last = t.length > 0 ? CellOf(t.metres + t.length, playerMetres) : first;
        // A 30 m lane starting 90 m ahead covers cells 22 to 28 and is cut at 23.
        for (int cell = std::max(first, 0); cell <= std::min(last, kCells - 1); ++cell) Put(row, cell, Symbol(t));
    }
    if (finish >= 0)
        for (auto& row : rows) Put(row, CellOf(finish, playerMetres), '#');
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) lines.push_back("lane " + std::to_string(i + 1) + " |" + rows[i] + "|");
    return lines;
}

std::string MapLine(float playerFraction, const std::vector<std::pair<float, int>>& rivals) {
    std::string cells(kMapCells, '-');
    const auto cellOf = [](float fraction) {
        // clamp lets NaN through, and converting that to int is undefined.
        const float f = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0f, 1.0f);
        // A fraction of 1 would give cell 40, one past the end.
        return std::min(static_cast<int>(f * kMapCells), kMapCells - 1);
    };
    for (const auto& [fraction, place] : rivals) {
        char& cell = cells[static_cast<std::size_t>(cellOf(fraction))];
        const char mark = place >= 1 && place <= 9 ? static_cast<char>('0' + place) : '9';
        if (cell == '-' || (cell != 'P' && mark < cell)) cell = mark;
    }
    // Written last, so it replaces a rival in the same cell.
    cells[static_cast<std::size_t>(cellOf(playerFraction))] = 'P';
    return "map    |" + cells + "|";
}

}  // namespace RoadStrip
