// The driver's locale: the user's language with its resource libraries and help file, and the user's unit of length.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/locale.h"

class PrinterModel;

// Languages go by three-letter codes, in any case.
namespace LanguageCode {
inline constexpr const char* kSystem = "sys";   // whichever Windows uses
inline constexpr const char* kEnglish = "enu";  // always there; fills the gaps of the others
}  // namespace LanguageCode

// Reads the user's choices and extracts the libraries when first asked for anything; they are deleted with it.
class prtlocale : public ULocale {
public:
    ~prtlocale() override;

    // Comes before all else. The model must outlive the locale's use.
    void SetModel(const PrinterModel* model) { m_model = model; }
    void EnsureLoaded() override;

    // Stores the configured language and measurement system for this user. Only later locales speak a new language.
    void SaveSettings();

    // ---- The language

    // As the user chose it, so possibly LanguageCode::kSystem or one that is not available.
    [[nodiscard]] OString GetConfiguredLanguage();
    // Configures the language, unless it needs a script of its own and the user cancels the warning about that.
    void WarnLanguageChange(HWND parent, const OString& language);
    // Whether the archives have its library and the system has its code page.
    [[nodiscard]] bool IsLanguageAvailable(const OString& language) const;
    // The ANSI code page of the configured language; 0 for an unknown one.
    [[nodiscard]] unsigned GetLanguageCodePage();

    // The signs themselves, or "(C)", "(TM)" and "(R)" when that code page lacks them.
    [[nodiscard]] const wchar_t* GetCopyrightSymbol();
    [[nodiscard]] const wchar_t* GetTrademarkSymbol();
    [[nodiscard]] const wchar_t* GetRegisteredSymbol();

    // The archive entry of a language library. The stem is "base" or the model code.
    [[nodiscard]] static OString GetResourceLibraryName(const OString& stem, const OString& language);
    // With `fallback`, the English file's path when the language's file does not exist.
    [[nodiscard]] OString GetHelpFilePath(const OString& language, bool fallback) const;
    // That of the language in use.
    [[nodiscard]] OString GetHelpFilePath();

    // ---- Measurements. Lengths are in micrometres; the texts end in the unit's name.

    // The one in effect, so never Default.
    [[nodiscard]] MeasurementSystem GetMeasurementSystem() override;
    [[nodiscard]] MeasurementSystem GetConfiguredMeasurementSystem();
    void SetMeasurementSystem(MeasurementSystem system);

    // "4.00 in", "101.6 mm" or "10.16 cm".
    [[nodiscard]] OString FormatLength(int micrometres);
    // Takes any text. A unit is known by its first letter; a number beyond 1000 in counts as that much.
    [[nodiscard]] int ParseLength(const OString& text);
    // "4.9 mils" or "0.12 mm".
    [[nodiscard]] OString FormatDotLength(int dots, int dotsPerInch);
    // "203 dpi" or "8.0 dots/mm".
    [[nodiscard]] OString FormatResolution(int dotsPerInch);
    [[nodiscard]] OString FormatResolutionPair(int horizontal, int vertical);

private:
    void Init();
    void AddLibraries(const OString& language);
    [[nodiscard]] OString ResolveLanguage() const;
    [[nodiscard]] bool CanShowSymbols();
    [[nodiscard]] OString FormatDecimal(int scaled, int decimals, bool leadingZero, unsigned unitNameId);

    const PrinterModel* m_model = nullptr;
    bool m_initialized = false;
    OString m_configuredLanguage;
    OString m_systemLanguage;
    MeasurementSystem m_measurementSystem = MeasurementSystem::Default;
    OString m_helpFilePath;
};
