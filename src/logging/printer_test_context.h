// The driver's own test page: the word TEST in a double frame of 2 x 1 in.
#pragma once

#include "foundation/string.h"
#include "logging/printer_context.h"

enum class TestPageKind { Blank = 0, Pattern = 1 };

class PrinterTestContext : public PrinterContext {
public:
    // Prints the one-page job "Printer Test" with the printer's defaults. A failure is not reported.
    static void PrintTestPage(const OString& printerName, TestPageKind kind);

    explicit PrinterTestContext(const OString& printerName);

    // Draws a black bar between two opposite corners, in thousandths of an inch.
    void FillBar(int x1, int y1, int x2, int y2);

private:
    [[nodiscard]] bool RendererTakesLines() const;

    int m_resolutionX;
    int m_resolutionY;
    bool m_sendsLines;  // the printer then draws the bars itself
};
