// The job calls on the driver's own device context.
#include "logging/prtspool.h"

prtspool::prtspool(SpoolerOwner& owner) : m_dc(owner.GetPrinterName(), owner.GetPortMonitorState()) {}

int prtspool::StartDoc(const OString& name)
{
    const DOCINFOW document{sizeof document, name.WideStr(), nullptr, nullptr, 0};
    return GetDC() ? StartDocW(GetDC(), &document) : 0;
}

bool prtspool::StartPage()
{
    return CallGdi(::StartPage);
}

bool prtspool::EndPage()
{
    return CallGdi(::EndPage);
}

bool prtspool::EndDoc()
{
    return CallGdi(::EndDoc);
}

bool prtspool::CallGdi(int(WINAPI* call)(HDC))
{
    if (!GetDC())
        return false;
    call(GetDC());
    return true;
}
