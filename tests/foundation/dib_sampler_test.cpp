// Sampling of device-independent bitmaps.
#include "foundation/dib_sampler.h"

#include <gtest/gtest.h>

namespace {

constexpr RGBQUAD kColors[] = {{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}};

DibSampler MakeSampler(LONG width, LONG height, WORD bitCount, ByteSpan pixels)
{
    DibSampler sampler;
    sampler.SetBitmap({.biWidth = width, .biHeight = height, .biBitCount = bitCount}, kColors, pixels);
    sampler.SetSourceRect({0, 0, width, height});
    return sampler;
}

Bytes BlueChannel(ByteSpan pixels)
{
    Bytes blue;
    for (size_t i = 0; i < pixels.size(); i += DibSampler::kTargetBytesPerPixel)
        blue.push_back(pixels[i]);
    return blue;
}

TEST(DibSampler, ReadsTheSecondPixelAtEachDepth)
{
    const struct {
        WORD BitCount;
        Bytes Row;
        uint32_t Color;
    } cases[] = {
        {1, {0x40, 0, 0, 0}, 0x020202},
        {4, {0x12, 0, 0, 0}, 0x030303},
        {8, {0, 3, 0, 0}, 0x040404},
        {16, {0, 0, 0x41, 0x7C}, 0xF81008},
        {24, {0, 0, 0, 0x33, 0x22, 0x11, 0xFF, 0xFF}, 0x112233},
        {32, {0, 0, 0, 0, 0x33, 0x22, 0x11, 0}, 0x112233},
        {2, {0xFF, 0, 0, 0}, 0},
    };
    for (const auto& [bitCount, row, color] : cases)
        EXPECT_EQ(MakeSampler(2, 1, bitCount, row).GetPixel(1, 0), color) << bitCount;
}

TEST(DibSampler, RendersTheLastSourceRowFirst)
{
    const Bytes pixels{0, 1, 0, 0, 2, 3, 0, 0};
    DibSampler sampler = MakeSampler(2, 2, 8, pixels);
    sampler.SetTargetSize({4, 4});
    EXPECT_EQ(BlueChannel(sampler.Render()), (Bytes{3, 3, 4, 4, 3, 3, 4, 4, 1, 1, 2, 2, 1, 1, 2, 2}));

    sampler.FlipRows();
    sampler.SetSourceRect({1, 0, 2, 2});
    sampler.SetTargetSize({1, 2});
    EXPECT_EQ(BlueChannel(sampler.Render()), (Bytes{2, 4}));
}

TEST(DibSampler, SamplesRowsLongerThan32767Bytes)
{
    constexpr LONG kWidth = 11000;
    Bytes pixels(2 * kWidth * 3);
    pixels.back() = 0x7F;
    DibSampler sampler = MakeSampler(kWidth, 2, 24, pixels);
    EXPECT_EQ(sampler.GetPixel(kWidth - 1, 1), 0x7F0000u);
    sampler.FlipRows();
    EXPECT_EQ(sampler.GetPixel(kWidth - 1, 0), 0x7F0000u);
}

TEST(DibSampler, WhatADamagedPictureLacksIsBlack)
{
    const Bytes oneRow{200, 1, 1, 1};
    DibSampler sampler = MakeSampler(2, 2, 8, oneRow);
    sampler.SetSourceRect({0, 0, 3, 2});
    sampler.SetTargetSize({3, 2});
    EXPECT_EQ(BlueChannel(sampler.Render()), (Bytes{0, 0, 0, 0, 2, 0}));
}

}  // namespace
