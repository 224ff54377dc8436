// Takes the tour through the shipped DLL on each sample printer, and watches for anything that it fails to find.
#include "support/driver_test.h"
#include "system/resource_watch.h"
#include "tour/tour.h"

#include <algorithm>
#include <set>

namespace {

using Keys = std::vector<std::string>;

// Between them, the parts answer for every dialog and menu of the language libraries.
const TourPart& PartOf(const std::string& key)
{
    const auto begins = [&](const char* start) { return key.starts_with(start); };
    constexpr const char* kOfPreferences[] = {"*:PAGE_SETUP", "*:ADVANCED",     "*:GRAPHICS",   "PAGE_",
                                              "*:ABOUT",      "*:^INFORMATION", "*:DEVELOPMENT"};
    if (std::ranges::any_of(kOfPreferences, begins))
        return kPreferencesTour;
    return begins("*:FONT") ? kFontsTour : kToolsTour;
}

struct Visitor {
    const char* Name;
    const PrinterSetup& Printer;
    bool IsRestricted;
    Keys Reaches;  // when empty, all templates but the following
    Keys NeverReaches;
};

const Keys kBeyondLabel1 = {
    "*:GRAPHICS/^COLOR_SETUP",   // needs inks, which Label 3 has
    "*:PAGE_SETUP/^EDIT_SHEET",  // needs a model fed with sheets, which Label 4 is
};

const Keys kForAdministrators = {"*:PAGE_SETUP/^PRESETS", "*:FONTS/^DOWNLOAD", "*:DRIVER/ADMINISTRATION",
                                 "*:^SEND_COMMAND", "DLG_PRINTEROPTIONS"};

const Visitor kVisitors[] = {
    {"Label1Administrator", kLabel1, false, {}, kBeyondLabel1},
    {"Label2Administrator",
     kLabel2,
     false,
     {"*:PAGE_SETUP/^PRESETS", "*:DRIVER/ADMINISTRATION"},
     {"*:FONTS", "*:STATUS/STATUS"}},
    {"Label4Administrator", kLabel4, false, {"*:PAGE_SETUP/^EDIT_SHEET"}, {"*:PAGE_SETUP/^EDIT_LABEL", "*:FONTS"}},
    {"Label3Administrator",
     kLabel3,
     false,
     {"*:GRAPHICS/^COLOR_SETUP", "*:FONTS/^DOWNLOAD", "*:STATUS/STATUS"},
     {"*:FONTS/^RFID"}},
    {"Label1Restricted",
     kLabel1,
     true,
     {"*:ADVANCED/USER_COMMANDS", "*:FONTS/^RFID", "*:FONTS/^ALIAS", "*:TOOLS"},
     kForAdministrators},
    {"Label2Restricted", kLabel2, true, {"*:ADVANCED/USER_COMMANDS", "*:TOOLS"}, kForAdministrators},
    {"Label3Restricted", kLabel3, true, {"*:^INFORMATION", "*:FONTS/^BARCODE", "*:TOOLS"}, kForAdministrators},
};

class GuidedTour : public DriverTest, public testing::WithParamInterface<Visitor> {
protected:
    void Take(const TourPart& part)
    {
        const Visitor& visitor = GetParam();
        ResourceWatch watch(*this, m_driver.Module());
        std::set<std::string> stops;
        const auto atStop = [&](const std::string& name, HWND window) {
            EXPECT_TRUE(stops.insert(name).second) << "two stops are named " << name;
            watch.CheckTexts(window);
        };
        const Tour tour{m_driver, visitor.Printer, atStop};

        m_driver.AddPrinter(visitor.Printer);
        part.Furnish(tour);
        watch.TakeReached();  // furnishing does not count
        if (visitor.IsRestricted)
            RestrictUser(visitor.Printer);
        part.Take(tour);

        for (const std::string& fault : watch.Faults())
            ADD_FAILURE() << fault;
        const std::set<std::string> reached = watch.TakeReached();
        for (const std::string& key : watch.Templates()) {
            if (std::ranges::count(visitor.NeverReaches, key)) {
                EXPECT_FALSE(reached.contains(key)) << key << " was reached";
            } else if (&PartOf(key) == &part && (visitor.Reaches.empty() || std::ranges::count(visitor.Reaches, key))) {
                EXPECT_TRUE(reached.contains(key)) << key << " was never reached";
            }
        }
    }
};

TEST_P(GuidedTour, FindsAllOfThePreferences)
{
    Take(kPreferencesTour);
}

TEST_P(GuidedTour, FindsAllOfTheFonts)
{
    Take(kFontsTour);
}

TEST_P(GuidedTour, FindsAllOfTheTools)
{
    Take(kToolsTour);
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, GuidedTour, testing::ValuesIn(kVisitors),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
