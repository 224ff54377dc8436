// The performance page of the development sheet, and its tests.
#include "pages/driver/development/performance_page.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "logging/printer_context.h"
#include "logging/prtspool.h"
#include "pages/driver/development/performance_page_ids.h"
#include "pages/fonts/font_ids.h"

const PageEntry kDevelopmentPerformancePage{"*:DEVELOPMENT/PERFORMANCE", PageProc<ppDevelopmentPerformance>};

namespace {

constexpr int kMenuButtonIds[] = {IDC_RENDERER_TESTS, IDC_PRINTING_TESTS, IDC_PERFORMANCE_TOOLS};
constexpr int kResultTabStops[] = {120};  // dialog units
constexpr const char* kTestJobName = "Performance Test";

// Has the rendering library time one of its own tests; the escape's result is the time.
constexpr int kPerformanceTestEscape = 16001;

struct PerformanceTestRequest {
    uint32_t Test;
    uint32_t Repetitions = 10;
};
static_assert(sizeof(PerformanceTestRequest) == 8);

template <typename Operation>
int MillisecondsOf(Operation operation)
{
    const DWORD start = GetTickCount();
    operation();
    return static_cast<int>(GetTickCount() - start);
}

int TimeInRenderer(const OString& printerName, uint32_t test)
{
    const PerformanceTestRequest request{test};
    return PrinterContext(printerName).Escape(kPerformanceTestEscape, AsBytes(request));
}

int TimeContextCreation(const OString& printerName)
{
    PrinterContext context;
    return MillisecondsOf([&] { context.Create(printerName); });
}

int TimeContextDeletion(const OString& printerName)
{
    PrinterContext context(printerName);
    return MillisecondsOf([&] { context.Close(); });
}

void PrintEmptyJob(const OString& printerName)
{
    PrinterContext context(printerName);
    context.StartDoc(kTestJobName);
    context.StartPage();
    context.EndPage();
    context.EndDoc();
}

// The names of the symbologies serve as text.
void DrawTestLines(HDC dc, ULocale& locale)
{
    constexpr int kLineCount = 36;
    constexpr int kLineHeight = 100;

    const LOGFONTW description{.lfHeight = kLineHeight, .lfFaceName = L"Arial"};
    const UniqueFont font(CreateFontIndirectW(&description));
    SetMapMode(dc, MM_TEXT);
    const ScopedSelectObject selection(dc, font.Get());
    for (int line = 0; line < kLineCount; ++line) {
        const OString text = locale.LoadString(IDS_FIRST_SYMBOLOGY + line);
        TextOutW(dc, 0, line * kLineHeight, text.WideStr(), static_cast<int>(text.WideView().size()));
    }
}

}  // namespace

void ppDevelopmentPerformance::Init()
{
    prtpage::Init();
    m_menu.Attach(GetLocale()->LoadMenu("*:DEVELOPMENT/PERFORMANCE/MENU"), true);
    for (int i = 0; i < std::ssize(m_menuButtons); ++i) {
        m_menuButtons[i].Attach(this, kMenuButtonIds[i]);
        m_menuButtons[i].SetMenu(m_menu.GetSubMenu(i), UPopButton::Placement::Below);
    }
    m_results.Attach(this, IDC_PERFORMANCE_RESULTS);
    m_results.SetTabStops(kResultTabStops);
}

CommandResult ppDevelopmentPerformance::OnCommand(int id, int, LPARAM)
{
    switch (id) {
    case IDM_RESET_MODEL_DATA: GetModel().ResetModelRegistry(); return kHandled;
    case IDM_CLEAR_RESULTS: m_results.SetText(""); return kHandled;
    }

    const std::optional<int> milliseconds = RunTest(id);
    if (!milliseconds)
        return kNotHandled;
    AppendResult(id, *milliseconds);
    return kNoRefresh;
}

std::optional<int> ppDevelopmentPerformance::RunTest(int command) const
{
    const OString printerName = GetPrinterName();
    if (command >= IDM_FIRST_RENDERER_TEST && command <= IDM_LAST_RENDERER_TEST)
        return TimeInRenderer(printerName, command - IDM_FIRST_RENDERER_TEST);
    switch (command) {
    case IDM_TIME_CREATE_CONTEXT: return TimeContextCreation(printerName);
    case IDM_TIME_DELETE_CONTEXT: return TimeContextDeletion(printerName);
    case IDM_TIME_EMPTY_JOB: return MillisecondsOf([&] { PrintEmptyJob(printerName); });
    case IDM_TIME_TEXT_JOB: return MillisecondsOf([this] { PrintTextJob(); });
    default: return std::nullopt;
    }
}

void ppDevelopmentPerformance::PrintTextJob() const
{
    prtspool job(GetOwner());
    job.StartDoc(kTestJobName);
    if (job.StartPage())
        DrawTestLines(job.GetDC(), *GetLocale());
    job.EndPage();
    job.EndDoc();
}

void ppDevelopmentPerformance::AppendResult(int command, int milliseconds)
{
    const int end = GetWindowTextLengthW(m_results.GetHandle());
    m_results.SetSel(end, end);
    m_results.ReplaceSel(m_menu.GetItemText(command) + "\t" + OString(milliseconds) + " ms\r\n");
}
