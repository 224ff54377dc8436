// Named windows and window placement.
#include "foundation/geometry.h"
#include "platform/handles.h"
#include "toolkit/named_window.h"
#include "toolkit/window_placement.h"

#include <gtest/gtest.h>

namespace {

UniqueWindow MakeWindow(const ORect& frame, DWORD style = WS_POPUP, HWND parent = nullptr)
{
    return UniqueWindow(CreateWindowExW(0, WC_STATICW, nullptr, style, frame.left, frame.top, frame.GetWidth(),
                                        frame.GetHeight(), parent, nullptr, nullptr, nullptr));
}

TEST(NamedWindow, IsPublishedOnTheDesktopAndNotActivatedOnceGone)
{
    UniqueWindow window = MakeWindow({0, 0, 50, 50});
    const HWND handle = window.Get();
    RegisterNamedWindow("Label 1:Status", handle);
    EXPECT_EQ(GetPropW(GetDesktopWindow(), L"Corvane:Drivers:Window:Label 1:Status"), handle);
    EXPECT_EQ(ActivateNamedWindow("Label 1:Status"), handle);

    window.Reset();
    EXPECT_EQ(FindNamedWindow("Label 1:Status"), handle);
    EXPECT_EQ(ActivateNamedWindow("Label 1:Status"), nullptr);
    UnregisterNamedWindow("Label 1:Status");
    EXPECT_EQ(FindNamedWindow("Label 1:Status"), nullptr);
}

TEST(WindowPlacement, CentresOverTheOwnerOrElseOnTheScreen)
{
    const UniqueWindow window = MakeWindow({0, 0, 200, 100});
    const auto cornerOver = [&](HWND reference) {
        CenterWindow(window.Get(), reference);
        ORect frame;
        GetWindowRect(window.Get(), &frame);
        return OPoint(frame.left, frame.top);
    };
    const OPoint onScreen((GetSystemMetrics(SM_CXSCREEN) - 200) / 2, (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
    EXPECT_EQ(cornerOver(MakeWindow({100, 100, 501, 400}).Get()), OPoint(200, 200));
    EXPECT_EQ(cornerOver(MakeWindow({0, 300, 50, 350}).Get()), onScreen);
    EXPECT_EQ(cornerOver(nullptr), onScreen);
}

TEST(WindowPlacement, SkipsHiddenAncestors)
{
    const UniqueWindow top = MakeWindow({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
    const UniqueWindow hidden = MakeWindow({}, WS_CHILD, top.Get());
    EXPECT_EQ(GetVisibleParent(MakeWindow({}, WS_CHILD, hidden.Get()).Get()), top.Get());
    EXPECT_EQ(GetVisibleParent(top.Get()), nullptr);
}

}  // namespace
