// Looks up the user interface's resources in a list of sources and answers for the user's regional settings.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/locale_source.h"

#include <map>
#include <memory>
#include <vector>

// The numbers are stored in the user's settings, where 0 stands for the system's choice.
enum class MeasurementSystem { Default = 0, Inches = 1, Millimetres = 2, Centimetres = 3 };

// The first source that has a resource supplies it; later ones are fall-backs. Used by one thread only.
class ULocale {
public:
    ULocale() = default;
    ULocale(const ULocale&) = delete;
    ULocale& operator=(const ULocale&) = delete;
    virtual ~ULocale();

    // Called before every search of the sources, so that a derived locale can add them when they are first needed.
    virtual void EnsureLoaded() {}

    // The user's regional settings, each read once. This class answers only inches or millimetres.
    [[nodiscard]] virtual MeasurementSystem GetMeasurementSystem();
    [[nodiscard]] virtual bool UsesLeadingZero();
    [[nodiscard]] virtual OString GetDecimalSeparator();
    [[nodiscard]] virtual OString GetThousandSeparator();

    // Appends a source to the search order.
    void AddSource(std::unique_ptr<ULocaleSource> source);

    // Empty when no source has a text for the number.
    [[nodiscard]] OString LoadString(unsigned id);
    // The template, prepared for display and valid while the locale lives; null when no source has it.
    // `size`, when given, receives its size in bytes.
    [[nodiscard]] const DLGTEMPLATE* LoadDialogTemplate(const OString& name, unsigned* size = nullptr);
    // A new menu that the caller owns (see UMenu::Attach); null when no source has it.
    [[nodiscard]] HMENU LoadMenu(const OString& name);
    // A shared icon, not to be destroyed; null when no source has it.
    [[nodiscard]] HICON LoadIcon(unsigned id);

private:
    [[nodiscard]] ByteSpan FindResourceBytes(const wchar_t* type, const wchar_t* name);
    void RemoveAllSources();

    std::vector<std::unique_ptr<ULocaleSource>> m_sources;
    std::map<OString, Bytes> m_templates;
    OString m_measurement;
    OString m_leadingZero;
    OString m_decimalSeparator;
    OString m_thousandSeparator;
};
