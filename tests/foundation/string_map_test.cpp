// String maps and property sets. The hashes named here come from Python's zlib.
#include "foundation/property_set.h"
#include "foundation/string_map.h"

#include <gtest/gtest.h>

namespace {

TEST(StringMap, ListsKeysByDescendingHash)
{
    OStringMap<int> map;
    // The order is that of unsigned hashes. Compared as signed numbers, 8DF58665 and 817F9B6C
    // would be negative and come last.
    for (const char* key : {"Gap", "Height", "Width", "Speed"})  // 41AD6779, 8DF58665, 7EF3CDA7, 817F9B6C
        map.SetAt(key, 1);
    // A wide key must find the entry made with the narrow one and replace its value, while "gap"
    // removes nothing because case counts.
    map.SetAt(L"Width", 2);
    map.RemoveKey("gap");

    EXPECT_EQ(map.GetKeys(), (OStringArray{"Height", "Speed", "Width", "Gap"}));
    EXPECT_EQ(map.GetValueAt(map.Find("Width")), 2);
}

TEST(StringMap, TellsApartKeysWithTheSameHash)
{
    OStringMap<int> map;
    map.SetAt("plumless", 1);  // both 994BE0C6
    // An equal hash is not enough for a hit; the key's text must match too.
    EXPECT_EQ(map.Lookup("buckeroo"), nullptr);
    map.SetAt("buckeroo", 2);
    EXPECT_EQ(map.GetKeys(), (OStringArray{"buckeroo", "plumless"}));

    map.RemoveKey("plumless");
    EXPECT_FALSE(map.Contains("plumless"));
    EXPECT_EQ(map.GetValueAt(map.Find("buckeroo")), 2);
}

TEST(PropertySet, OnlyAMissingOrEmptyTextGivesTheDefaultNumber)
{
    OPropertySet properties;
    properties.SetString("empty", "");
    properties.SetString("word", "abc");
    properties.SetInt("number", -5);

    EXPECT_EQ(properties.GetInt("absent", 7), 7);
    EXPECT_EQ(properties.GetInt("empty", 7), 7);
    // A text without digits is present, so it reads as 0 and not as the default.
    EXPECT_EQ(properties.GetInt("word", 7), 0);
    EXPECT_EQ(properties.GetString("number"), "-5");
    // For a string, even an empty value counts as present.
    EXPECT_EQ(properties.GetString("empty", "default"), "");
}

}  // namespace
