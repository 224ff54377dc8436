// The report's three file formats, byte for byte, and the version checks behind its sections.
#include "pages/driver/report/component_versions.h"
#include "pages/driver/report/file_version_strings.h"
#include "pages/driver/report/report_writers.h"

#include "common/import_redirection.h"
#include "common/registry_key.h"
#include "services/exception.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CollectingStream : public OCore::OStream {
public:
    CollectingStream() : OStream(0) {}

    std::string Written;

private:
    unsigned WriteRaw(const void* data, unsigned size) override
    {
        Written.append(static_cast<const char*>(data), size);
        return size;
    }
};

std::vector<TextPanel> SamplePanels()
{
    TextPanel panel{.Title = "R&d"};
    panel.AddHeading(L"Caf\u00E9 1");
    panel.AddLabelValue("Name", "Tool [x64] <\"a\" & {b}> C:\\");
    panel.AddHeading("Next");
    panel.Lines.Add("[[B]on [I]still[/i]\tone [ alone");
    panel.Lines.Add("A label of twenty-nine units:\tvalue\tmore");
    return {panel, TextPanel{.Title = "Empty"}};
}

TEST(ReportWriters, WritePlainTextWithUpperCaseHeadingsAndAValueColumn)
{
    CollectingStream out;
    WriteText(out, SamplePanels(), 1252);
    const std::string rule = std::string(75, '-') + "\r\n\r\n";
    EXPECT_EQ(out.Written, "R&D\r\n" + rule +
                               "CAF\xE9 1\r\n\r\n"
                               "Name:                        Tool [x64] <\"a\" & {b}> C:\\\r\n"
                               "\r\nNEXT\r\n\r\n"
                               "[ON STILL          ONE [ ALONE\r\n"
                               "A label of twenty-nine units:valuemore\r\n"
                               "\r\nEMPTY\r\n" +
                               rule + "\r\n");
}

TEST(ReportWriters, WriteRichText)
{
    CollectingStream out;
    WriteRTF(out, SamplePanels(), 1250);
    const auto title = [](const std::string& text) {
        return "\\pard\\fi-2880\\li2880\\tx2880\\tx8640\\ul\\b\\f1\\fs24 " + text +
               "\\tab\\tab\\ulnone\\b0\\f0\\fs20\\par\\pard\\fi-2880\\li2880\\tx2880\\fs8\\par\\fs20 \r\n";
    };
    EXPECT_EQ(out.Written, "{\\rtf1\\ansi\\ansicpg1250\\deff0\r\n{\\fonttbl\r\n"
                           "{\\f0\\fswiss\\fprq2\\fcharset238 Verdana;}\r\n"
                           "{\\f1\\fswiss\\fprq2\\fcharset238 Arial;}\r\n}\r\n\\viewkind4\\uc1" +
                               title("R&d") +
                               "\\b Caf\xE9 1\\b0\\par\r\n\\par\r\n"
                               "Name:\\tab Tool [x64] <\"a\" & \\{b\\}> C:\\\\\\par\r\n"
                               "\\par\r\n\\b Next\\b0\\par\r\n\\par\r\n"
                               "[\\b on still\\tab one [ alone\\par\r\n"
                               "A label of twenty-nine units:\\tab value\\tab more\\par\r\n\\par\r\n" +
                               title("Empty") + "\\par\r\n}\r\n");
}

TEST(ReportWriters, KeepDoubleByteCharactersFromReadingAsRichTextSyntax)
{
    // In Shift JIS: 95 5C, 96 7B, 83 7D, the harmless 82 A0, and the yen sign, which becomes a backslash.
    const TextPanel panel{.Title = L"\u8868", .Lines = {L"\u8868\u672C\u30DE\u3042\u00A5"}};
    CollectingStream out;
    WriteRTF(out, {&panel, 1}, 932);
    EXPECT_NE(out.Written.find("\\fs24 \\'95\\'5c\\tab"), std::string::npos);
    EXPECT_NE(out.Written.find("\n\\'95\\'5c\\'96\\'7b\\'83\\'7d\x82\xA0\\\\\\par"), std::string::npos) << out.Written;
}

TEST(ReportWriters, WriteAWebPageInUtf8)
{
    CollectingStream out;
    WriteHTML(out, SamplePanels());
    const auto title = [](const std::string& text) {
        return "<tr>\r\n<td colspan='2'><h1>" + text +
               "</h1></td>\r\n</tr>\r\n<tr><td colspan='2' height='2' bgcolor='black'></td></tr>\r\n"
               "<tr><td colspan='2' height='10'></td></tr>\r\n";
    };
    const std::string gap = "<tr><td height='10'></td></tr>\r\n";
    const std::string end = "<tr><td>&nbsp;</td></tr>\r\n";
    EXPECT_EQ(out.Written,
              "<html>\r\n<head>\r\n<meta http-equiv='Content-Type' content='text/html; charset=UTF-8'>\r\n"
              "<title>Driver Information</title>\r\n<style type='text/css'>\r\n"
              "h1 { font-family: Tahoma; font-size: 18pt; color: teal; margin-bottom: 2pt; }\r\n"
              "table { font-family: Verdana; font-size: 10pt; }\r\n</style>\r\n</head>\r\n<body>\r\n"
              "<table width='100%' cellspacing='0' cellpadding='0' border='0'>\r\n"
              "<col width='35%'><col width='65%'>\r\n" +
                  title("R&d") + "<tr><td valign='top' colspan='2'><b>Caf\xC3\xA9 1</b></td></tr>\r\n" + gap +
                  "<tr><td valign='top'>Name:</td><td>Tool [x64] &lt;&quot;a&quot; &amp; {b}&gt; C:\\</td></tr>\r\n" +
                  gap + "<tr><td valign='top' colspan='2'><b>Next</b></td></tr>\r\n" + gap +
                  "<tr><td valign='top'>[<b>on still</td><td>one [ alone</td></tr>\r\n"
                  "<tr><td valign='top'>A label of twenty-nine units:</td><td>value</td><td>more</td></tr>\r\n" +
                  end + title("Empty") + end + "</table>\r\n</body>\r\n</html>\r\n");
}

// Every module that has a version resource reports the version given to Pretend.
class ComponentVersions : public testing::Test {
protected:
    void Pretend(WORD major, WORD minor, WORD build = 0, WORD revision = 0)
    {
        m_info.dwProductVersionMS = MAKELONG(minor, major);
        m_info.dwProductVersionLS = MAKELONG(revision, build);
    }

private:
    VS_FIXEDFILEINFO m_info{};
    const std::shared_ptr<void> m_versions = REDIRECT_IMPORT(GetModuleHandleW(nullptr), VerQueryValueW,
                                                             [this](auto, LPCVOID, LPCWSTR, void** value, UINT* size) {
                                                                 *value = &m_info;
                                                                 *size = sizeof m_info;
                                                                 return TRUE;
                                                             });
};

TEST_F(ComponentVersions, LeaveOutOnlyTrailingZeroParts)
{
    Pretend(6, 0);
    EXPECT_EQ(GetComponentVersionText("shell32.dll"), "6.0");
    Pretend(6, 1, 7600);
    EXPECT_EQ(GetComponentVersionText("WINSOCK"), "6.1.7600");
    Pretend(5, 0, 0, 1);
    EXPECT_EQ(GetComponentVersionText("shell32.dll"), "5.0.0.1");
}

TEST_F(ComponentVersions, CompareTheRequiredPartsAsNumbers)
{
    Pretend(5, 4, 7);
    const std::pair<const char*, int> cases[] = {{"5.30", -1}, {"5.3.9", 1},     {"5", 0},          {"5.4b", 0},
                                                 {"5.x", 1},   {"5.4.7.0.0", 0}, {"5.4.7.0.1", -1}, {"", 1}};
    for (const auto& [required, expected] : cases)
        EXPECT_EQ(CompareComponentVersion("shell32.dll", required), expected) << required;

    EXPECT_FALSE(IsComponentPresent("absent.dll", ""));
    EXPECT_THROW((void)GetComponentVersionText("absent.dll"), OException);
}

TEST_F(ComponentVersions, AlwaysFindARichEdit)
{
    Pretend(5, 30, 23);
    EXPECT_EQ(GetComponentVersionText("richedit"), "3.0");
    EXPECT_EQ(CompareComponentVersion("RichEdit", "3.0"), 1);
    Pretend(5, 4);
    EXPECT_EQ(GetComponentVersionText("RichEdit"), "2.0");
    EXPECT_EQ(CompareComponentVersion("RichEdit", "3.0"), 0);
    Pretend(4, 0);
    EXPECT_EQ(GetComponentVersionText("RichEdit"), "1.0");
    EXPECT_EQ(CompareComponentVersion("RichEdit", "1.0"), 1);
    EXPECT_TRUE(IsComponentPresent("RichEdit", "3.0"));
}

TEST_F(ComponentVersions, TakeHtmlHelpFromTheRecordedBrowser)
{
    const RegistryKey browser(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Internet Explorer");
    const ScopeExit restore(
        [&, saved = browser.Text(L"Version")] { browser.SetText(L"Version", saved.value_or(L"")); });

    browser.SetText(L"Version", L"9.11");
    EXPECT_EQ(GetComponentVersionText("html help"), "9.11");
    EXPECT_EQ(CompareComponentVersion("HTML Help", ""), 0);
    EXPECT_FALSE(IsComponentPresent("HTML Help", "9.11.1"));
    browser.DeleteValue(L"Version");
    EXPECT_FALSE(IsComponentPresent("HTML Help", "0.0"));
}

TEST(FileVersionTexts, ComeFromTheFilesOwnTranslation)
{
    const std::optional<FileVersionStrings> texts = ReadFileVersionStrings((PackageFolder() / "cvnorui.dll").wstring());
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->CompanyName, "Corvane");
    EXPECT_EQ(texts->LegalCopyright, "Copyright (C) 2026 Corvane");
    EXPECT_FALSE(ReadFileVersionStrings((PackageFolder() / "norcv.ini").wstring()));
}

}  // namespace
