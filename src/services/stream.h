// The buffered output stream behind files and reports.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

namespace OCore {

// A subclass supplies WriteRaw and, when it buffers, flushes in its own destructor.
class OStream {
public:
    using Manipulator = OStream& (*)(OStream&);

    OStream(const OStream&) = delete;
    OStream& operator=(const OStream&) = delete;
    virtual ~OStream() = default;

    // The code page of text: kAnsiCodePage (the default), kUtf8CodePage or a Windows code page.
    [[nodiscard]] unsigned GetCodePage() const { return m_codePage; }
    void SetCodePage(unsigned codePage) { m_codePage = codePage; }

    // Returns size, or 0 when the buffer filled up and could not be written out.
    virtual unsigned Write(const void* data, unsigned size);
    unsigned Write(ByteSpan data) { return Write(data.data(), static_cast<unsigned>(data.size())); }
    // Writes the text in the stream's code page, without a terminator. Returns as Write does.
    unsigned WriteString(const OString& text);
    // Writes out the buffer and returns the bytes written. What could not be written is dropped.
    virtual unsigned Flush();

    // Whether any bytes have been lost so far. Flush first, to learn about those still in the buffer.
    [[nodiscard]] bool HasFailed() const { return m_failed; }

    OStream& operator<<(const OString& text);
    OStream& operator<<(const char* ansiText);  // null writes nothing
    OStream& operator<<(int number);            // in decimal
    OStream& operator<<(char) = delete;         // would be written as a number
    OStream& operator<<(Manipulator manipulator) { return manipulator(*this); }

    // Writes CR LF.
    static OStream& EndLine(OStream& stream);

protected:
    // With a capacity of 0 every write goes straight to WriteRaw.
    explicit OStream(unsigned capacity);

    // Writes to the target without buffering and returns the bytes written.
    virtual unsigned WriteRaw(const void* data, unsigned size) = 0;

private:
    unsigned WriteThrough(const void* data, unsigned size);

    Bytes m_buffer;
    unsigned m_capacity;
    unsigned m_codePage = kAnsiCodePage;
    bool m_failed = false;
};

}  // namespace OCore
