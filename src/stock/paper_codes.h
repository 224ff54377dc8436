// Keeps track of the paper codes that a list of stocks uses, and hands out fresh ones.
#pragma once

#include <cstdint>
#include <set>

// Codes are signed, as dmPaperSize is.
class PaperCodes {
public:
    void Hold(uint16_t code);
    // Gives up one hold on a code.
    void Release(uint16_t code);

    // Whether a stock other than the user stock may take the code: it is above DMPAPER_USER and nobody holds it.
    [[nodiscard]] bool IsAvailable(uint16_t code) const;

    // The code above the highest one held or, when there is no room above it, the lowest available one.
    // 0 when all are taken.
    [[nodiscard]] uint16_t GetFresh();

private:
    std::multiset<int16_t> m_held;
    int m_lowestGap = 0;  // no code below it is available
};
