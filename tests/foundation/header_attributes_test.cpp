// Attributes of record headers.
#include "foundation/header_attributes.h"

#include <gtest/gtest.h>

namespace {

TEST(HeaderAttributes, OnlyAWholeNameOutsideValuesMatches)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<stock model = ' A&amp;B '>", " A&amp;B "},
        {"<stock driver='model1' name='x'>", ""},
        {"<stock submodel='a' models='b' model='c'>", "c"},
        {"<stock name='model=' model='c'>", "c"},
        {"<stock name='Bob's' model='c'>", "c"},
        {"<stock model=\"a\" name='b'>", ""},
        {"<stock Model='a' model='open", ""},
        {"model=", ""},
    };
    for (const auto& [header, value] : cases)
        EXPECT_EQ(GetXmlAttribute(header, "model"), value) << header;
}

TEST(HeaderAttributes, ModelListsAreTrimmedPatternsOfAnyCase)
{
    for (const char* model : {"A100", "a-series", "b 200"})
        EXPECT_TRUE(MatchModelList("A*; B 200", model)) << model;
    for (const char* model : {"B 2000", "C", ""})
        EXPECT_FALSE(MatchModelList("A*; B 200", model)) << model;
}

TEST(HeaderAttributes, AModelListDecidesAlone)
{
    const std::pair<const char*, bool> cases[] = {
        {"<font>", true},
        {"<font model='M' driver='other'>", true},
        {"<font model='other' driver='D'>", false},
        {"<font model='' driver='D'>", true},
        {"<font driver='other'>", false},
    };
    for (const auto& [header, applies] : cases)
        EXPECT_EQ(IsHeaderForThisDriver(header, "M", "D"), applies) << header;
}

}  // namespace
