#include "model_data_test.h"

#include <algorithm>
#include <filesystem>

using ModelTables = ModelDataTest;

TEST_F(ModelTables, TypedLookupsReadTheEditionKeyUnlessItIsEmpty)
{
    InstallModel({{"Method.d", "[A]\nLimit=9999\nLimit(CV)=99\nSpeed=4\nSpeed(CV)=\nDepth=1\nDepth(NV)=2\nBlank=\n"
                               "Cut=yes\nCut(CV)=off\nInks=Red\nInks(CV)=Black,Blue\nWidth=12mm\nShift= -3\nName=x\n"
                               "Fold=Yes\nTwice=2\n"}});
    const auto data = Open();
    data->SelectGroup(ModelDataGroup::Method);

    EXPECT_EQ(data->GetInt("Limit", 7), 99);
    EXPECT_EQ(data->GetInt("Speed", 7), 4);
    EXPECT_EQ(data->GetValue("Depth"), "1");
    EXPECT_FALSE(data->GetBool("Cut", true));
    EXPECT_EQ(data->GetList("Inks"), (OStringArray{"Black", "Blue"}));
    EXPECT_FALSE(data->ListContains("Inks", "Red"));

    EXPECT_EQ(data->GetValue("Absent", "default"), "default");
    EXPECT_EQ(data->GetValue("Blank", "default"), "");
    EXPECT_EQ(data->GetInt("Blank", 7), 7);

    EXPECT_EQ(data->GetInt("Width", 7), 12);
    EXPECT_EQ(data->GetInt("Shift", 7), -3);
    EXPECT_EQ(data->GetInt("Name", 7), 0);
    EXPECT_TRUE(data->GetBool("Fold", false));
    EXPECT_TRUE(data->GetBool("Twice", true));
}

TEST_F(ModelTables, SectionsExtendAndAreOverriddenByDefaultsInFileOrder)
{
    InstallModel({{"Drawing.d", "[.default]\nPen=White\n[A]\nPen+=Color, Inverse\nLimit=1\n[.default]\nLimit=2\n"}});
    const auto data = Open();
    data->SelectGroup(ModelDataGroup::Drawing);

    EXPECT_EQ(data->GetList("Pen"), (OStringArray{"White", "Color", " Inverse"}));
    EXPECT_TRUE(data->ListContains("Pen", "color"));
    EXPECT_FALSE(data->ListContains("Pen", "Inverse"));
    EXPECT_EQ(data->GetInt("Limit"), 2);
}

TEST_F(ModelTables, EveryGroupIsFoundByCodeAndByWord)
{
    const std::string words[] = {"Driver",   "Manufacturer", "Model",  "BarCode", "Encodings",  "Drawing",
                                 "Features", "Font",         "Method", "RFID",    "~CustomData"};
    ArchiveEntries entries;
    for (const std::string& word : words)
        entries[word + ".d"] = (word == "Driver" ? "Is=" : "[A]\nIs=") + word + "\n";
    entries["Font.d"] += "Encodings=Encodings:A\n";
    InstallModel(entries);
    const auto data = Open();

    for (int code = 0; code < std::ssize(words); ++code) {
        data->SelectGroup(static_cast<ModelDataGroup>(code));
        EXPECT_EQ(data->GetValue("Is"), words[code]);
    }
    for (const std::string& word : words) {
        data->SelectTable(word);
        EXPECT_EQ(data->GetValue("Is"), word);
    }
    data->SelectTable("model");
    EXPECT_EQ(data->GetValue("Is"), "Model");
}

TEST_F(ModelTables, PrinterSettingSwitchesATable)
{
    InstallModel({{"Method.d", "[A]\nCopies.Limit=10\n[Fast]\nCopies.Limit=20\n"}});
    (Settings() / L"Table").SetText(L"Method", L"Fast");
    const auto data = Open();

    EXPECT_EQ(data->GetCapabilities().CopiesLimit, 20);
    data->SelectTable("Method:A");
    EXPECT_EQ(data->GetInt("Copies.Limit"), 10);
}

TEST_F(ModelTables, LocationWithoutAFileNamesASectionOfTheNamingText)
{
    InstallModel({{"Model.d", "Font=Small\n[Small]\nIs=Model.d\n"}, {"Font.d", "[Small]\nIs=Font.d\n"}});
    const auto data = Open();
    data->SelectGroup(ModelDataGroup::Font);
    EXPECT_EQ(data->GetValue("Is"), "Model.d");
}

TEST_F(ModelTables, BaseArchiveHidesTheModelsEntry)
{
    InstallModel({{"Font.d", "[A]\nFrom=model\nOwn=yes\n"}}, {{"FONT.D", "[A]\nFrom=base\n"}});
    const auto data = Open();
    data->SelectGroup(ModelDataGroup::Font);
    EXPECT_EQ(data->GetValue("From"), "base");
    EXPECT_FALSE(data->GetBool("Own"));
}

TEST_F(ModelTables, MissingAndDamagedArchivesGiveTheDefaults)
{
    std::filesystem::remove(InstalledDriverFolder() / "cv#base.ddz");
    std::filesystem::resize_file(InstalledDriverFolder() / "cv#nor.ddz", 1000);
    Install(kLabel1);
    const auto data = Open();

    EXPECT_EQ(data->GetCapabilities().CopiesLimit, 32767);
    EXPECT_EQ(data->LoadDriverInfo().stockKind, 0x8000);
    EXPECT_STREQ(data->LoadManufacturerInfo().companyName, "");
    EXPECT_EQ(WordsAt(data->LoadCapabilitiesData(), 52, 39 * 24), Words(39 * 24));
    EXPECT_EQ(GetRfidTagTypeMask(data->LoadRfidCapabilities()), 0u);
}

TEST_F(ModelTables, FontEncodingsAreKeptInTheRegistryEvenWhenEmpty)
{
    InstallModel({{"Font.d", "[A]\nEncodings=Encodings:A\n"}, {"Encodings.d", "[A]\n850.Classes=Latin,DOS\n"}});
    const auto data = Open();
    const RegistryKey cache = RegistryKey::PrinterData(kLabel1.Name) / L"Model" / L"FontEncodings";

    EXPECT_EQ(data->GetFontEncodings("850.Classes"), "Latin,DOS");
    EXPECT_EQ(data->GetFontEncodings("437.Classes"), "");
    EXPECT_EQ(cache.Text(L"850.Classes"), L"Latin,DOS");
    EXPECT_EQ(cache.Get(L"437.Classes"), (RegistryKey::Value{REG_SZ, std::string(2, '\0')}));

    cache.SetText(L"850.Classes", L"");
    EXPECT_EQ(data->GetFontEncodings("850.Classes"), "");
}

TEST_F(ModelTables, SampleModelsRangeFromEveryBarCodeToNone)
{
    const std::pair<PrinterSetup, int> samples[] = {{kLabel1, 39}, {kLabel2, 0}, {kLabel3, 8}};
    for (const auto& [printer, expected] : samples) {
        Install(printer);
        const auto data = Open(printer);
        const auto& barCodes = data->LoadCapabilitiesData().barCodes;
        EXPECT_EQ(std::ranges::count_if(barCodes, &BarCodeCapabilities::IsSupported), expected);
        EXPECT_EQ(GetRfidTagTypeMask(data->LoadRfidCapabilities()) != 0, printer.Name == kLabel1.Name);
        EXPECT_STREQ(data->LoadManufacturerInfo().companyName, "Norvik");
    }
}
