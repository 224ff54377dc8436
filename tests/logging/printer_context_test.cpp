// The test page and the job calls of the printer contexts.
#include "comm/monitor_interface.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "logging/printer_test_context.h"
#include "logging/prtspool.h"
#include "support/connected_printer_test.h"
#include "support/printer_connection.h"

#include <array>

namespace {

class PrinterContexts : public ConnectedPrinterTest {
protected:
    PrinterContexts() : ConnectedPrinterTest(MonitorInterface) { Install(kLabel1); }

    void AnswerCapabilities(std::optional<std::string> reply)
    {
        m_renderer.SetEscapeHandler(11002, [=](auto&, auto) { return reply; });
    }

    static std::string Line(uint16_t x, uint16_t y, uint16_t length, uint16_t thickness, uint16_t vertical)
    {
        return BytesOf(std::array<uint16_t, 12>{24, x, y, length, thickness, 0, vertical});
    }

    const std::string m_takesLines = std::string(10, '\0') + '\1';
};

TEST_F(PrinterContexts, TheTestPageIsSentAsLinesToARendererThatTakesThem)
{
    AnswerCapabilities(m_takesLines);
    PrinterTestContext::PrintTestPage(kLabel1.Name, TestPageKind::Pattern);

    const auto lines = m_renderer.EscapeInputs(11010);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], Line(0, 1, 406, 2, 0));
    EXPECT_EQ(lines[1], Line(405, 0, 203, 2, 1));
    EXPECT_EQ(lines[2], Line(0, 202, 406, 2, 0));
    EXPECT_TRUE(m_renderer.FilledRectangles().empty());
    EXPECT_EQ(m_renderer.FinishedDocuments(), std::vector<std::wstring>{L"Printer Test"});
    EXPECT_EQ(m_renderer.OpenContextCount(), 0u);
}

TEST_F(PrinterContexts, ASquareOrEmptyBarIsAVerticalLineOfAtLeastOneDot)
{
    AnswerCapabilities(m_takesLines);
    PrinterTestContext context(kLabel1.Name);
    context.FillBar(0, 0, 1000, 1000);
    context.FillBar(1000, 1000, 1000, 1000);
    EXPECT_EQ(m_renderer.EscapeInputs(11010), (std::vector{Line(101, 0, 203, 203, 1), Line(203, 203, 1, 1, 1)}));
}

TEST_F(PrinterContexts, OtherRenderersGetFilledRectangles)
{
    const std::optional<std::string> replies[] = {std::nullopt, std::string(10, '\1'), std::string(11, '\xFE')};
    size_t bars = 0;
    for (const auto& reply : replies) {
        AnswerCapabilities(reply);
        PrinterTestContext::PrintTestPage(kLabel1.Name, TestPageKind::Pattern);
        ASSERT_EQ(m_renderer.FilledRectangles().size(), bars += 21);
    }
    EXPECT_EQ(BytesOf(m_renderer.FilledRectangles()[0]), BytesOf(RECT{0, 0, 406, 2}));
    EXPECT_TRUE(m_renderer.EscapeInputs(11010).empty());
}

TEST_F(PrinterContexts, ABlankTestPageDrawsNothingAndAMissingPrinterPrintsNothing)
{
    PrinterTestContext::PrintTestPage(kLabel1.Name, TestPageKind::Blank);
    PrinterTestContext::PrintTestPage("No such printer", TestPageKind::Pattern);
    EXPECT_EQ(m_renderer.FinishedDocuments(), std::vector<std::wstring>{L"Printer Test"});
    EXPECT_TRUE(m_renderer.FilledRectangles().empty());
}

TEST_F(PrinterContexts, ASpoolBlocksTheSettingsExchangeWhileItExists)
{
    PrinterConnection owner(kLabel1.Name, m_monitor);
    {
        prtspool spool(owner);
        EXPECT_TRUE(owner.State.IsShadowBlocked());
        EXPECT_GT(spool.StartDoc("Performance Test"), 0);
        EXPECT_TRUE(spool.StartPage() && spool.EndPage() && spool.EndDoc());
    }
    EXPECT_FALSE(owner.State.IsShadowBlocked());
    EXPECT_EQ(m_renderer.FinishedDocuments(), std::vector<std::wstring>{L"Performance Test"});

    const auto refusal = REDIRECT_IMPORT(GetModuleHandleW(nullptr), CreateDCW, [](auto...) { return HDC{}; });
    {
        prtspool spool(owner);
        EXPECT_FALSE(spool.StartDoc("Performance Test") || spool.StartPage() || spool.EndPage() || spool.EndDoc());
    }
    EXPECT_FALSE(owner.State.IsShadowBlocked());
}

}  // namespace
