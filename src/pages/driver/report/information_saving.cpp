// Saving a report: the choice of the file and of its format.
#include "pages/driver/report/information.h"

#include "core/page/prtlocale.h"
#include "core/shared_words_ids.h"
#include "pages/driver/report/information_ids.h"
#include "pages/driver/report/report_writers.h"
#include "pages/driver/write_error.h"
#include "services/file.h"
#include "toolkit/file_dialog.h"

#include <optional>

namespace {

// The numbers are those of the save dialog's filters.
enum class ReportFormat { Html = 1, Rtf = 2, Text = 3 };

struct ReportExtension {
    const char* Ending;
    ReportFormat Format;
};

// The endings are in lower case because ChooseReportFormat lowers the path before it compares.
// ".html" does not end in ".htm", so the order of the two is free.
constexpr ReportExtension kReportExtensions[] = {
    {".html", ReportFormat::Html},
    {".htm", ReportFormat::Html},
    {".rtf", ReportFormat::Rtf},
    {".txt", ReportFormat::Text},
};

// A known extension wins over the filter.
std::optional<ReportFormat> ChooseReportFormat(OString path, int filterIndex)
{
    // Changes only this function's copy; the file is created under the name as the user typed it.
    path.MakeLower();
    for (const auto& [ending, format] : kReportExtensions) {
        if (path.EndsWith(ending))
            return format;
    }
    // Reached only for an ending outside the table. "report.doc" with filter 2 becomes RTF, while
    // "report.HTM" with filter 2 has already been taken as HTML.
    const auto format = static_cast<ReportFormat>(filterIndex);
    // Relies on the enumerators being consecutive, with Html lowest and Text highest. An index of
    // 0 gives no format.
    if (format < ReportFormat::Html || format > ReportFormat::Text)
        return std::nullopt;
    return format;
}

// A language that has no code page of its own is written in the system's.
unsigned ChooseReportCodePage(prtlocale& locale)
{
    const unsigned codePage = locale.GetLanguageCodePage();
    return codePage != 0 ? codePage : GetACP();
}

// The code page reaches only the RTF and text writers; WriteHTML sets UTF-8 itself.
bool WriteReportFile(const OString& path, ReportFormat format, std::span<const TextPanel> panels, unsigned codePage)
{
    OFile file(path, OFile::kWrite | OFile::kCreate);
    switch (format) {
    case ReportFormat::Html: WriteHTML(file, panels); break;
    case ReportFormat::Rtf: WriteRTF(file, panels, codePage); break;
    case ReportFormat::Text: WriteText(file, panels, codePage); break;
    }
    // The result of closing decides whether SaveReport shows an error.
    return file.Close();
}

}  // namespace

void ppInformation::SaveReport()
{
    UFileDialog chooser(this);
    chooser.SetHistoryName(IDS_HISTORY_REPORTS);
    // The filters are added in the order of ReportFormat's numbers, counted from 1. Moving one
    // without renumbering the enumeration would save in the wrong format.
    chooser.AddFilter(IDS_FILTER_WEB_PAGES, "*.html");
    chooser.AddFilter(IDS_FILTER_RICH_TEXT, "*.rtf");
    chooser.AddFilter(IDS_FILTER_TEXT_FILES, "*.txt");
    chooser.SetFilterIndex(static_cast<int>(ReportFormat::Html));
    if (!chooser.Show(UFileDialog::Mode::Save))
        return;

    const OString path = chooser.GetFileName();
    const std::optional<ReportFormat> format = ChooseReportFormat(path, chooser.GetFilterIndex());
    // Without a format no file is created and no message appears.
    if (format && !WriteReportFile(path, *format, m_panels, ChooseReportCodePage(*GetLocale())))
        ShowWriteError(*this, path, IDS_REPORT_TITLE);
}
