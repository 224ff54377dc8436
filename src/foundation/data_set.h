// Typed access to the sections of the ".d" property texts that hold the model data.
//
//   ! a comment
//   [.default]        read as part of every section, in file order: a later default overrides the section
//   Speeds = 2 in
//   [KEVO2]
//   Speeds += 4 in    appends "," and the value
#pragma once

#include "foundation/property_set.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "foundation/string_map.h"

#include <memory>

// Where property texts come from. The resource archives implement it.
class PropertyTextSource {
public:
    // The lines (see SplitTextLines) of the entry with that file name, case ignored; null when there is none. They
    // stay unchanged for as long as the source lives.
    [[nodiscard]] virtual const OStringArray* FindLines(const OString& entryName) = 0;

protected:
    ~PropertyTextSource() = default;
};

// Answers questions about the section selected last. Each section is parsed once and kept. A missing archive, text,
// section or key is no error: it reads as absent. Not thread-safe.
class ODataSet {
public:
    ODataSet() = default;
    ODataSet(ODataSet&&) = default;
    ODataSet& operator=(ODataSet&&) = default;
    virtual ~ODataSet() = default;

    // The archive is not owned and must outlive every question.
    void SetArchive(PropertyTextSource* archive) { m_archive = archive; }

    // Selects "file:section" (the file without ".d"), or another "section" of the current file.
    void SplitKey(const OString& selector);
    [[nodiscard]] const OString& GetFileName() const { return m_file; }
    [[nodiscard]] const OString& GetSectionName() const { return m_section; }

    // The keys of the selected section; valid until Clear.
    [[nodiscard]] const OPropertySet& GetSection() const;

    // The default applies to an absent key only.
    [[nodiscard]] OString GetRawValue(const OString& key, const OString& defaultValue = {}) const;
    // True when the key has a text that is not empty.
    [[nodiscard]] bool HasValue(const OString& key) const;
    // "true", "yes", "on", "1" and their opposites, in any case; anything else gives the default.
    [[nodiscard]] bool GetBool(const OString& key, bool defaultValue) const;
    // The default applies to an absent or empty text; a text that is no number gives 0.
    [[nodiscard]] int GetInt(const OString& key, int defaultValue) const;
    // The pieces between the commas, untrimmed.
    [[nodiscard]] OStringArray GetList(const OString& key) const;
    // Whether one of those pieces is `item`, case ignored.
    [[nodiscard]] bool ListContains(const OString& key, const OString& item) const;

    // Forgets the parsed sections; selection and archive stay.
    void Clear() { m_sections.Clear(); }

private:
    [[nodiscard]] OPropertySet ParseSection() const;

    mutable OStringMap<std::unique_ptr<OPropertySet>> m_sections;  // by "file:section"
    OString m_file;
    OString m_section;
    PropertyTextSource* m_archive = nullptr;
};
