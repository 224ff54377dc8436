// The languages for which the driver may have a library.
#pragma once

#include "core/page/language_ids.h"

struct KnownLanguage {
    const char* Code;
    unsigned CodePage;
    unsigned NameId;
    bool NeedsOwnScript = false;  // the user is warned before changing to it
};

inline constexpr KnownLanguage kKnownLanguages[] = {
    {"enu", 1252, IDS_LANGUAGE_ENGLISH},
    {"fra", 1252, IDS_LANGUAGE_FRENCH},
    {"deu", 1252, IDS_LANGUAGE_GERMAN},
    {"ita", 1252, IDS_LANGUAGE_ITALIAN},
    {"esp", 1252, IDS_LANGUAGE_SPANISH},
    {"ptb", 1252, IDS_LANGUAGE_PORTUGUESE_BRAZIL},
    {"chs", 936, IDS_LANGUAGE_CHINESE_SIMPLIFIED, true},
    {"cht", 950, IDS_LANGUAGE_CHINESE_TRADITIONAL, true},
    {"jpn", 932, IDS_LANGUAGE_JAPANESE, true},
    {"fin", 1252, IDS_LANGUAGE_FINNISH},
    {"dan", 1252, IDS_LANGUAGE_DANISH},
    {"sve", 1252, IDS_LANGUAGE_SWEDISH},
    {"nor", 1252, IDS_LANGUAGE_NORWEGIAN},
    {"nld", 1252, IDS_LANGUAGE_DUTCH},
    {"ptg", 1252, IDS_LANGUAGE_PORTUGUESE},
    {"csy", 1250, IDS_LANGUAGE_CZECH, true},
    {"plk", 1250, IDS_LANGUAGE_POLISH, true},
    {"kor", 949, IDS_LANGUAGE_KOREAN, true},
    {"tha", 874, IDS_LANGUAGE_THAI, true},
    {"hun", 1250, IDS_LANGUAGE_HUNGARIAN, true},
    {"ell", 1253, IDS_LANGUAGE_GREEK, true},
    {"trk", 1254, IDS_LANGUAGE_TURKISH, true},
    {"rus", 1251, IDS_LANGUAGE_RUSSIAN, true},
};
