/** @file markov_name_generator.cpp Letter-chain names. */
#include "core/markov_name_generator.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/console.h"
#include "engine/random.h"

// Makes names by a random walk over letter chains. The constructor cuts the samples into
// upper-case words and records which letters follow each run of `m_order` letters. `DrawName`
// starts from a piece of a random sample and extends it through `GetLetter`, and `GetNextName`
// redraws until a name is long enough and new. Draws advance `m_rnd`, and accepted names stay in
// `m_used` until `Reset` or a failed round empties it.
const std::vector<std::string> MarkovNameGenerator::NameSamples = {
    "Alexander", "Benjamin", "Charlotte", "Dominic", "Eleanor", "Frederick", "Gabriel", "Harriet", "Isabella",
    "Jonathan", "Katherine", "Leonardo", "Margaret", "Nathaniel", "Oliver", "Patricia", "Quentin", "Rebecca",
    "Sebastian", "Theodore", "Victoria", "William", "Maximilian", "Roboton", "Mechanix", "Cyberon", "Gearbolt",
    "Ironclad", "Titanor", "Voltron", "Rustbucket", "Starfire", "Thunderbolt", "Nightshade", "Stormrider",
    "Blazewing", "Shadowfax", "Goliath", "Behemoth", "Leviathan", "Gorgon", "Minotaur", "Basilisk", "Asphalt",
    "Overdrive", "Turbocharger", "Crossroad"};

MarkovNameGenerator::MarkovNameGenerator(const std::vector<std::string>& sampleNames, int order, int minLength)
    : m_order(std::max(1, order)), m_minLength(std::max(1, minLength)), m_rnd(engine::Random::NextSeed()) {
    for (const std::string& text : sampleNames) {
        std::stringstream parts(text);
        std::string part;
        while (std::getline(parts, part, ',')) {
            const auto first = part.find_first_not_of(" \t\r\n");
            const auto last = part.find_last_not_of(" \t\r\n");
            // A blank piece, as between the commas of "Ann,,Bob", must be skipped here: `substr`
            // would throw on `npos`.
            if (first == std::string::npos) continue;
            std::string word = part.substr(first, last - first + 1);
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
            // A word needs one letter more than the order to have a successor. `DrawName` relies
            // on this, or its start range would wrap below zero.
            if (static_cast<int>(word.size()) >= m_order + 1) m_samples.push_back(word);
        }
    }
    for (const std::string& word : m_samples)
        for (std::size_t p = 0; p + static_cast<std::size_t>(m_order) < word.size(); ++p)
            m_chains[word.substr(p, static_cast<std::size_t>(m_order))].push_back(word[p + static_cast<std::size_t>(m_order)]);
}

MarkovNameGenerator MarkovNameGenerator::CreateDefault() { return MarkovNameGenerator(NameSamples, 2, 4); }

std::string MarkovNameGenerator::GetLetter(const std::string& letters) {
    auto it = m_chains.find(letters);
    if (it == m_chains.end() || it->second.empty()) return "?";
    std::uniform_int_distribution<std::size_t> pick(0, it->second.size() - 1);
    return std::string(1, it->second[pick(m_rnd)]);
}

// Needs at least one sample, which `GetNextName` checks first.
std::string MarkovNameGenerator::DrawName() {
    std::uniform_int_distribution<std::size_t> pickSample(0, m_samples.size() - 1);
    const std::string& sample = m_samples[pickSample(m_rnd)];
    const std::size_t order = static_cast<std::size_t>(m_order);
    // The last start still has a successor: "OLIVER" with order 2 allows 0 to 3, and 3 is "VE",
    // followed by R.
    std::uniform_int_distribution<std::size_t> pickStart(0, sample.size() - order - 1);
    std::string name = sample.substr(pickStart(m_rnd), order);
    while (name.size() < sample.size()) {
        const std::string next = GetLetter(name.substr(name.size() - order));
        // A dead end leaves the name shorter than its sample, hence the length check in
        // `GetNextName`.
        if (next == "?") break;
        name += next;
    }
    return NameCase(name);
}

// The chains are upper-case, so a single word just has its tail lowered. Samples may contain
// spaces; then each word is capitalised and runs of spaces shrink to one: "DE  LUCA" gives "De
// Luca".
std::string MarkovNameGenerator::NameCase(const std::string& name) {
    auto capitalise = [](std::string word) {
        for (std::size_t i = 0; i < word.size(); ++i)
            word[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(word[i]))
                                               : std::tolower(static_cast<unsigned char>(word[i])));
        return word;
    };
    if (name.find(' ') == std::string::npos) {
        std::string out = name;
        for (std::size_t i = 1; i < out.size(); ++i) out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
        return out;
    }
    std::stringstream parts(name);
    std::string part, out;
    while (parts >> part) {
        if (!out.empty()) out += ' ';
        out += capitalise(part);
    }
    return out;
}

std::string MarkovNameGenerator::GetNextName() {
    if (m_samples.empty()) return "";
    std::string name;
    for (int round = 0; round < 2; ++round) {
        for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
            name = DrawName();
            if (static_cast<int>(name.size()) >= m_minLength && !m_used.contains(name)) {
                m_used.insert(name);
                return name;
            }
        }
        Console::Warning("[MarkovNameGenerator] No new name after " + std::to_string(kMaxAttempts) +
                         " attempts; names given out before may come again");
        // With the set empty, the second round takes the first name that is long enough. If that
        // fails too, the last draw is returned although it is too short, and it is not recorded.
        m_used.clear();
    }
    return name;
}
