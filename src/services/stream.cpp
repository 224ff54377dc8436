// The buffered output stream.
#include "services/stream.h"

#include <algorithm>

namespace OCore {

OStream::OStream(unsigned capacity) : m_capacity(capacity) {}

unsigned OStream::Write(const void* data, unsigned size)
{
    if (m_capacity == 0)
        return WriteThrough(data, size);

    for (ByteSpan rest(static_cast<const uint8_t*>(data), size); !rest.empty();) {
        const size_t count = std::min(m_capacity - m_buffer.size(), rest.size());
        AppendBytes(m_buffer, rest.first(count));
        rest = rest.subspan(count);
        if (m_buffer.size() == m_capacity && Flush() < m_capacity)
            return 0;
    }
    return size;
}

unsigned OStream::Flush()
{
    if (m_buffer.empty())
        return 0;
    const unsigned written = WriteThrough(m_buffer.data(), static_cast<unsigned>(m_buffer.size()));
    m_buffer.clear();
    return written;
}

unsigned OStream::WriteThrough(const void* data, unsigned size)
{
    const unsigned written = WriteRaw(data, size);
    m_failed |= written < size;
    return written;
}

unsigned OStream::WriteString(const OString& text)
{
    OString converted = text;
    if (converted.GetCodePage() != m_codePage)
        converted.SetCodePage(m_codePage);
    return Write(TextBytes(converted.NarrowView()));
}

OStream& OStream::operator<<(const OString& text)
{
    WriteString(text);
    return *this;
}

OStream& OStream::operator<<(const char* ansiText)
{
    return *this << OString(ansiText);
}

OStream& OStream::operator<<(int number)
{
    return *this << OString(number);
}

OStream& OStream::EndLine(OStream& stream)
{
    return stream << "\r\n";
}

}  // namespace OCore
