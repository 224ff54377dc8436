// Pictures of windows, and PNG files.
#pragma once

#include "platform/win32.h"

#include <filesystem>
#include <vector>

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> Pixels;  // top row first

    [[nodiscard]] COLORREF At(int x, int y) const { return Pixels.at(y * Width + x); }
    bool operator==(const Picture&) const = default;
};

// What the window shows now, frame included.
[[nodiscard]] Picture CaptureWindow(HWND window);

// The bitmap must not be selected into a device context.
[[nodiscard]] Picture CaptureBitmap(HBITMAP bitmap);

// Creates the folder too; throws when it fails.
void SavePng(const Picture& picture, const std::filesystem::path& file);
