// GDI's job calls on a printer's device context.
#include "logging/printer_context.h"

namespace {

const wchar_t* NullIfEmpty(const OString& text)
{
    return text.IsEmpty() ? nullptr : text.WideStr();
}

}  // namespace

PrinterContext::PrinterContext(const OString& printerName, const DEVMODEW* devMode)
{
    Create(printerName, devMode);
}

bool PrinterContext::Create(const OString& printerName, const DEVMODEW* devMode)
{
    Close();
    Adopt(CreateDCW(kSpoolerDeviceDriver, NullIfEmpty(printerName), nullptr, devMode));
    return GetDC() != nullptr;
}

int PrinterContext::StartDoc(const OString& name, const OString& outputFile)
{
    const DOCINFOW document{sizeof document, name.WideStr(), NullIfEmpty(outputFile), nullptr, 0};
    return StartDocW(GetDC(), &document);
}

bool PrinterContext::StartPage()
{
    return ::StartPage(GetDC()) > 0;
}

bool PrinterContext::EndPage()
{
    return ::EndPage(GetDC()) > 0;
}

bool PrinterContext::EndDoc()
{
    return ::EndDoc(GetDC()) > 0;
}

int PrinterContext::Escape(int code, ByteSpan input)
{
    return ExtEscape(GetDC(), code, static_cast<int>(input.size()), AsText(input).data(), 0, nullptr);
}
