// The library's own text type, which every part of the DLL uses, against the standard one.
#include "benches.h"

#include "figures.h"
#include "foundation/string.h"

#include <string>

namespace {

constexpr int kTextRuns = 7;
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
void TimeText(double& append, double& find)
{
    const Text piece(kPiece);
    const Text absent(kAbsent);
    append = MedianMilliseconds(kTextRuns, [&] { g_sink = Appended(piece).GetLength(); });
    const Text text = Appended(piece);
    find = MedianMilliseconds(kTextRuns, [&] { g_sink = text.Find(absent); });
}

}  // namespace

void BenchText()
{
    double append = 0, find = 0, standardAppend = 0, standardFind = 0;
    TimeText<OString>(append, find);
    TimeText<StandardText>(standardAppend, standardFind);
    ReportRatio("OString, appending to 1 MB (std::wstring as baseline)", append, standardAppend, 2);
    ReportRatio("OString, finding an absent text in 1 MB", find, standardFind, 2);
}
