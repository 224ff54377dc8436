// The library's own text type, which every part of the DLL uses, against the standard one.
#include "benches.h"

#include "figures.h"
#include "foundation/string.h"

#include <string>

namespace {

// The two types take turns, and each figure compares their least times.
constexpr int kTextTurns = 4;  // of each type
constexpr int kTextRuns = 5;   // of each operation in a turn
constexpr size_t kLength = 1024 * 1024;
constexpr wchar_t kPiece[] = L"Shipping label 4 x 6 in, 203 dpi, thermal transfer, ribbon out. ";
constexpr wchar_t kAbsent[] = L"Shipping label 4 x 6 in, 300 dpi";

// Where results go, so that the compiler cannot leave out the work that made them.
volatile int g_sink = 0;

template <typename Text>
Text Appended(const Text& piece)
{
    Text text;
    while (static_cast<size_t>(text.GetLength()) < kLength)
        text += piece;
    return text;
}

// std::wstring spoken to in the library's words, so that both are timed by the same code.
struct StandardText : std::wstring {
    using std::wstring::wstring;
    [[nodiscard]] int GetLength() const { return static_cast<int>(size()); }
    [[nodiscard]] int Find(const StandardText& needle) const
    {
        const size_t found = find(needle);
        return found == npos ? -1 : static_cast<int>(found);
    }
    StandardText& operator+=(const StandardText& other)
    {
        append(other);
        return *this;
    }
};

template <typename Text>
void TimeText(Timings& append, Timings& find)
{
    const Text piece(kPiece);
    const Text absent(kAbsent);
    append.AddMillisecondsRuns(kTextRuns, [&] { g_sink = Appended(piece).GetLength(); });
    const Text text = Appended(piece);
    find.AddMillisecondsRuns(kTextRuns, [&] { g_sink = text.Find(absent); });
}

}  // namespace

void BenchText()
{
    Timings append, find, standardAppend, standardFind;
    TakeTurns(
        kTextTurns, [&] { TimeText<StandardText>(standardAppend, standardFind); },
        [&] { TimeText<OString>(append, find); });
    ReportRatio("OString, appending to 1 MB (std::wstring as baseline)", append.Least(), standardAppend.Least(), 2);
    ReportRatio("OString, finding an absent text in 1 MB", find.Least(), standardFind.Least(), 2);
}
