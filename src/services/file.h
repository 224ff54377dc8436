// A file as a stream, and operations on files by name.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "services/stream.h"

#include <optional>

// Writing is buffered, reading is not. While closed, a file reads nothing and drops what is written to it. Sizes and
// positions are 32-bit.
class OFile : public OCore::OStream {
public:
    // Flags of Open. Without a sharing flag, others may read and write.
    static constexpr unsigned kRead = 0;
    static constexpr unsigned kWrite = 0x0001;  // empties the file, unless kAppend is given too
    static constexpr unsigned kShareNone = 0x0010;
    static constexpr unsigned kShareRead = 0x0020;
    static constexpr unsigned kShareWrite = 0x0030;
    static constexpr unsigned kCreate = 0x1000;  // when missing
    static constexpr unsigned kAppend = 0x2000;

    OFile();
    // Opens at once; IsOpen tells whether that worked.
    OFile(const OString& path, unsigned flags);
    ~OFile() override;

    bool Open(const OString& path, unsigned flags);
    // Flushes and closes. True when the file was open and everything written to it arrived.
    bool Close();
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(m_handle); }

    // The path given to Open, and its last component.
    [[nodiscard]] const OString& GetPath() const { return m_path; }
    [[nodiscard]] OString GetName() const;

    // Flushes, moves relative to FILE_BEGIN, FILE_CURRENT or FILE_END and returns the new position (0 when closed).
    unsigned Seek(long offset, unsigned origin = FILE_BEGIN);
    // Bytes that still wait in the write buffer are not counted.
    [[nodiscard]] unsigned GetSize() const;

    // Returns the bytes read: 0 at the end of the file and on failure.
    unsigned Read(void* buffer, unsigned count);
    // Everything from the current position on.
    [[nodiscard]] Bytes ReadToEnd();
    // Reads one line in the stream's code page, without its line end, and leaves the position just behind it. The line
    // keeps its own code page. False at the end of the file, with the line unchanged. A byte-order mark is not special.
    bool ReadLine(OString& line);

    // Whether the file can be opened for reading; false for a folder.
    [[nodiscard]] static bool Exists(const OString& path);
    static bool Delete(const OString& path);
    [[nodiscard]] static std::optional<FILETIME> GetLastWriteTime(const OString& path);
    // A null time is left as it is, and so is a file that cannot be opened.
    static void SetFileTimes(const OString& path, const FILETIME* creation, const FILETIME* lastAccess,
                             const FILETIME* lastWrite);
    // What the names of the driver's own temporary files begin with.
    static constexpr const char* kTemporaryPrefix = "cv#";
    // A full name in the user's temporary folder; empty on failure. With unique 0 the system picks the number and
    // creates the empty file.
    [[nodiscard]] static OString GetTempFileName(const OString& prefix, unsigned unique = 0);

protected:
    unsigned WriteRaw(const void* data, unsigned size) override;

private:
    UniqueHandle m_handle;
    OString m_path;
};
