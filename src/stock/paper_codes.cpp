// Book-keeping of paper codes.
#include "stock/paper_codes.h"

#include "platform/win32.h"

#include <algorithm>

// Counts the holds on each paper code in a multiset, so that a code shared by two stocks stays
// taken until both release it. GetFresh only proposes a code: until the caller holds it, the next
// call proposes it again.
void PaperCodes::Hold(uint16_t code)
{
    m_held.insert(static_cast<int16_t>(code));
}

void PaperCodes::Release(uint16_t code)
{
    if (const auto hold = m_held.find(static_cast<int16_t>(code)); hold != m_held.end())
        m_held.erase(hold);
    m_lowestGap = std::min<int>(m_lowestGap, code);
}

bool PaperCodes::IsAvailable(uint16_t code) const
{
    const auto signedCode = static_cast<int16_t>(code);
    return signedCode > DMPAPER_USER && !m_held.contains(signedCode);
}

uint16_t PaperCodes::GetFresh()
{
    // With 300 as the highest code held this gives 301; the upward search below runs only once
    // 32767 is held.
    const int highest = m_held.empty() ? DMPAPER_USER : std::max<int>(*m_held.rbegin(), DMPAPER_USER);
    if (highest < INT16_MAX)
        return static_cast<uint16_t>(highest + 1);

    for (; m_lowestGap < INT16_MAX; ++m_lowestGap) {
        if (IsAvailable(static_cast<uint16_t>(m_lowestGap)))
            return static_cast<uint16_t>(m_lowestGap);
    }
    return 0;
}
