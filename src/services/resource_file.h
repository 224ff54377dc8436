// The driver's data files, read from ZIP archives.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/data_set.h"
#include "foundation/lock.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"
#include "services/zip_archive.h"

#include <deque>
#include <optional>

// One extracted entry of an OResourceFile. It lives as long as that does, and any thread may read it.
class OResource {
public:
    OResource(const OString& archivePath, const ZipDirectoryEntry& entry, OCriticalSection& archiveLock);

    [[nodiscard]] const OString& GetName() const { return m_entry.Name; }
    // Never empty.
    [[nodiscard]] ByteSpan GetData() const { return m_contents.Data; }
    // The modification time, in UTC.
    [[nodiscard]] FILETIME GetTime() const { return m_contents.Time; }
    // The data up to its first nul as lines, split on first use: UTF-8 after a byte-order mark, else ANSI.
    [[nodiscard]] const OStringArray& LoadLines() const;

private:
    friend class OResourceFile;

    // Inflates the data unless that was done before. The caller holds the archive's lock.
    bool Extract();

    OString m_archivePath;
    ZipDirectoryEntry m_entry;
    OCriticalSection& m_archiveLock;
    ZipContents m_contents;
    mutable std::optional<OStringArray> m_lines;
};

// Several archives taken as one: an entry hides those of the same name (ASCII case ignored) in later archives. An entry
// that cannot be extracted counts as missing. Thread-safe; no archive is held open. Get one from OResourceCache.
class OResourceFile final : public PropertyTextSource {
public:
    // Flags of ExtractToFile.
    static constexpr unsigned kOnlyIfNewer = 1;      // succeed without writing when the target is at least as new
    static constexpr unsigned kClearAttributes = 2;  // overwrite a read-only target too
    static constexpr unsigned kTemporary = 4;        // mark the target temporary; never replace it at restart

    // The directories are read on first use.
    explicit OResourceFile(const OStringArray& archivePaths);

    // Null when the entry is missing.
    [[nodiscard]] const OResource* GetResource(const OString& name);
    // Empty when the entry is missing.
    [[nodiscard]] ByteSpan GetData(const OString& name);
    [[nodiscard]] const OStringArray* FindLines(const OString& entryName) override;
    // The names of all entries, hidden ones included, in the archives' order.
    [[nodiscard]] OStringArray GetResourceNames();

    // Writes the entry to a file and gives that the entry's time. A target that is in use is replaced at the next
    // restart. False when the entry is missing, or the file could be neither written nor scheduled.
    bool ExtractToFile(const OString& name, const OString& target, unsigned flags);

private:
    void ReadDirectories();

    OCriticalSection m_lock;
    std::deque<OResource> m_entries;  // a deque, so that entries handed out stay where they are
    OStringArray m_pendingArchives;
};
