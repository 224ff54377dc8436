// The parts of the tour, and their legs.
#include "tour/tour.h"

#include "tour/furnishings.h"
#include "tour/legs.h"

namespace {

// Pairs each part's furnishing with its leg and runs them in order. Furnishing comes directly
// before its leg, because the legs look for the presets, fonts and files it adds. The Tools part
// strings four legs together.
void TourAllTools(const Tour& tour)
{
    for (const auto leg : {TourTools, TourLogging, TourDriverSettings, TourNetworkProblems})
        leg(tour);
}

}  // namespace

const TourPart kPreferencesTour{Furnishing::AddPreset, TourPreferences};
const TourPart kFontsTour{Furnishing::AddFonts, TourFonts};
const TourPart kToolsTour{Furnishing::AddFiles, TourAllTools};

void TakeWholeTour(const Tour& tour)
{
    for (const TourPart& part : {kPreferencesTour, kFontsTour, kToolsTour}) {
        part.Furnish(tour);
        part.Take(tour);
    }
}
