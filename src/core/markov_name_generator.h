/** @file markov_name_generator.h Pronounceable nicknames for generated rivals, from letter chains of samples. */
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

class MarkovNameGenerator {
public:
    static const std::vector<std::string> NameSamples;
    /// Retries of one name before the given-out names are forgotten (the samples may run out).
    static constexpr int kMaxAttempts = 1000;

    MarkovNameGenerator(const std::vector<std::string>& sampleNames, int order, int minLength);
    static MarkovNameGenerator CreateDefault();

    /// A name not given out before by this generator (unless every name the samples allow is used).
    std::string GetNextName();
    /// A random successor of the letters, or "?" when they have none.
    std::string GetLetter(const std::string& letters);
    void Reset() { m_used.clear(); }

    const std::vector<std::string>& samples() const { return m_samples; }
    const std::map<std::string, std::vector<char>>& chains() const { return m_chains; }

private:
    std::string DrawName();
    static std::string NameCase(const std::string& name);

    int m_order;
    int m_minLength;
    std::vector<std::string> m_samples;
    std::map<std::string, std::vector<char>> m_chains;
    std::set<std::string> m_used;
    std::mt19937 m_rnd;
};
