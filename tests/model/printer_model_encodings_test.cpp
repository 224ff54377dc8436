#include "model/printer_model_fixture.h"

#include "common/import_redirection.h"
#include "model/encoding_names.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodingNames, TheDisplayOrderDependsOnThePreferencesAndTheSystem)
{
    const OStringArray candidates = SplitString("1252,UTF-8,ISO-8859-1,437,932,UTF-16,850,1250", ",");
    const std::tuple<const char*, SystemCodePages, const char*> cases[] = {
        {"", {1252, 437}, "UTF-8,1252,850,437,1250,UTF-16,932,ISO-8859-1"},
        {"932", {1252, 437}, "932,UTF-8,1252,850,437,1250,UTF-16,ISO-8859-1"},
        {"JIS,utf-16", {1250, 852}, "JIS,utf-16,UTF-8,1250,1252,932,437,850,ISO-8859-1"},
        {"", {932, 932}, "UTF-8,932,1252,1250,UTF-16,437,850,ISO-8859-1"},
    };
    for (const auto& [preferred, system, expected] : cases)
        EXPECT_EQ(OrderEncodings(candidates, SplitString(preferred, ","), system).Join(","), expected);

    EXPECT_EQ(SelectAnsiEncodings(candidates, 1250).Join(","), "1250,1252,932");
}

TEST(EncodingNames, MapToCharacterSets)
{
    const std::pair<const char*, std::optional<uint8_t>> cases[] = {
        {"1250", 238}, {"866", 204},  {"iso-8859-7", 161}, {"ISO-21", 0},     {"JIS", 128},
        {"1252b", {}}, {"12345", {}}, {"ISO-8859-12", {}}, {"ISO-8859-", {}}, {"ISO-5", {}},
    };
    for (const auto& [name, charset] : cases)
        EXPECT_EQ(CharacterSetOfEncoding(name), charset) << name;
}

class ModelEncodingsTest : public PrinterModelFixture {
protected:
    // The model's own fonts are of the class "Latin".
    void InstallWith(const std::string& fontKeys, const std::string& drawingKeys = {})
    {
        InstallModel({{"Font.d", "[A]\nFonts=Standard,Hollow\nEncodings=Encodings:A\n" + fontKeys},
                      {"Drawing.d", "[A]\n" + drawingKeys},
                      {"FontGroup.d", "[Standard]\nFont=Sans\nEncoding.Class=Latin\n"
                                      "[Kanji]\nFont=Gothic\nEncoding.Class=Japanese\n"
                                      "[Hollow]\nEncoding.Class=Japanese"},
                      {"Encodings.d", "[A]\n1252.Classes=latin\n1252.Description=Western\n"
                                      "1250.Classes=Slavic,Latin\n1250.Classes(CV)=Latin\nISO-8859-2.Classes=Latin\n"
                                      "932.Classes=Japanese\nUTF-8.Classes=Unicode\n437.Classes=,"}});
    }

    const std::shared_ptr<void> m_ansi = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetACP, [](auto) { return 1252; });
};

TEST_F(ModelEncodingsTest, AnExpansionGroupAddsTheEncodingsAndCharacterSetsOfItsClass)
{
    InstallWith("");
    const auto model = Create();
    EXPECT_EQ(model->GetAvailableEncodings().Join(","), "1252,1250,ISO-8859-2");
    EXPECT_EQ(model->GetCharacterSets(), (Bytes{0, 238}));
    EXPECT_FALSE(model->HasOnlyDefaultCharacterSet());
    EXPECT_EQ(model->GetEncodingDescription("1252"), "Western");

    model->SetExpansionFonts({"Kanji.pfg"});
    EXPECT_EQ(model->GetAvailableEncodings().Join(","), "1252,1250,932,ISO-8859-2");
    EXPECT_EQ(model->GetCharacterSets(), (Bytes{0, 238, 128}));
}

TEST_F(ModelEncodingsTest, AnEncodingNamedLikeAnEscapeReadsNoOtherEncodingsCache)
{
    InstallWith("");
    const auto model = Create();
    ASSERT_EQ(model->GetEncodingDescription("1252"), "Western");
    EXPECT_EQ(model->GetEncodingDescription("%31252"), "");
    EXPECT_EQ((Derived() / L"FontEncodings").Text(L"%31252.Description"), L"");
}

TEST_F(ModelEncodingsTest, AUnicodeEncodingStandsForAllCharacterSets)
{
    InstallWith("Encodings.TrueType.Class=Unicode\nEncodings.Preferred.Default=ansi");
    const auto model = Create();
    EXPECT_TRUE(model->HasOnlyDefaultCharacterSet());
    EXPECT_EQ(model->GetAvailableEncodings().Join(","), "1252,1250,UTF-8,ISO-8859-2");
}

TEST_F(ModelEncodingsTest, ThePreferencesForTheAnsiCodePageBeatTheDefaultOnes)
{
    InstallWith("Encodings.Preferred.1252=ISO-8859-2,850\nEncodings.Preferred.Default=1250");
    EXPECT_EQ(Create()->GetAvailableEncodings().Join(","), "ISO-8859-2,850,1252,1250");
}

TEST_F(ModelEncodingsTest, ALaterModelTakesTheListFromTheProcessWideStorage)
{
    InstallWith("Encodings.Preferred.Default=1250");
    ASSERT_EQ(Create()->GetAvailableEncodings().Join(","), "1250,1252,ISO-8859-2");
    Derived().Delete();

    EXPECT_EQ(Create()->GetAvailableEncodings().Join(","), "1250,1252,ISO-8859-2");
    EXPECT_FALSE(Derived().Exists());
}

TEST_F(ModelEncodingsTest, AModelThatDrawsNoTextOffersNone)
{
    InstallWith("", "Text=false");
    EXPECT_TRUE(Create()->GetAvailableEncodings().IsEmpty());
}

}  // namespace
