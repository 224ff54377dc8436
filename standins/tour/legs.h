// The legs of the tour. Each opens the sheet that it starts from, and leaves nothing open.
#pragma once

#include "tour/tour.h"

void TourPreferences(const Tour& tour);
void TourFonts(const Tour& tour);
void TourTools(const Tour& tour);
void TourLogging(const Tour& tour);
void TourDriverSettings(const Tour& tour);
void TourNetworkProblems(const Tour& tour);
