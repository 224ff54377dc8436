// Damages valid inputs at random, in the ways that readers tend to get wrong.
#pragma once

#include "fuzz/engine/fuzz_case.h"

#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>

// The same seed gives the same cases.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // One of the samples, with some of its parts damaged.
    [[nodiscard]] FuzzCase MakeCase(std::span<const FuzzCase> samples);

private:
    [[nodiscard]] size_t Below(size_t limit) { return limit ? m_random() % limit : 0; }
    [[nodiscard]] bool OneIn(size_t count) { return Below(count) == 0; }
    // Small more often than large: 1 to `limit`.
    [[nodiscard]] size_t Few(size_t limit) { return 1 + Below(1 + Below(limit)); }
    [[nodiscard]] const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    [[nodiscard]] std::string_view Token();
    void Damage(std::string& bytes);
    void DamageOnce(std::string& bytes);
    // Both unpack a payload, damage it and pack it again; false when there is none.
    bool DamageContainer(std::string& bytes);
    bool DamagePackedText(std::string& text);
    void DamageText(std::string& text);
    void DamageBytes(std::string& bytes);
    void ChangeField(std::string& bytes);

    std::mt19937 m_random;
};
