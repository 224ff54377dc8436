// ORegistry: keys as registry text.
//
//   [-HKEY_CURRENT_USER\Software\Old]      deletes a key
//
//   [HKEY_CURRENT_USER\Software\Key]
//   ""="the default value"
//   "Retries"=dword:0000000a
//   "Flags"=hex:01,02                      "hex(N):" for type N; a long list goes on after a backslash
//                                          an empty line ends the key
#include "services/registry.h"

#include "foundation/crc32.h"
#include "foundation/number_text.h"
#include "services/registry_key.h"

#include <string>
#include <string_view>

namespace {

// A line of bytes is wrapped once it is longer than this, which keeps it within 80 characters.
constexpr size_t kWrapLength = 76;

OString Quoted(OString text)
{
    text.Replace(L"\\", L"\\\\");
    text.Replace(L"\"", L"\\\"");
    return L"\"" + text + L"\"";
}

OString DWordText(ByteSpan data)
{
    const uint32_t number = data.size() == sizeof(uint32_t) ? ByteReader(data).Read<uint32_t>() : 0;
    OString text;
    text.FormatA("dword:%08x", number);
    return text;
}

// The reader continues only a line that ends in a comma, so none is wrapped before its first byte.
void AddByteList(const OString& lineStart, const RegistryValue& value, OStringArray& lines)
{
    const OString typeText = value.Type == REG_BINARY ? "hex:" : "hex(" + OString(value.Type) + "):";
    std::wstring line((lineStart + typeText).WideView());
    for (size_t index = 0; index < value.Data.size(); ++index) {
        if (index > 0) {
            line += L',';
            if (line.size() > kWrapLength) {
                lines.Add(line + L'\\');
                line = L"  ";
            }
        }
        const auto pair = ByteToHexPair(value.Data[index], HexLetters::Small);
        line.append(pair.begin(), pair.end());
    }
    lines.Add(line);
}

bool FitsOnOneLine(const OString& text)
{
    return text.FindOneOf(L"\r\n") == kNotFound;
}

void AddValue(const OString& name, const RegistryValue& value, OStringArray& lines)
{
    const OString lineStart = Quoted(name) + L'=';
    if (value.Type == REG_SZ && FitsOnOneLine(value.AsString()))
        lines.Add(lineStart + Quoted(value.AsString()));
    else if (value.Type == REG_DWORD)
        lines.Add(lineStart + DWordText(value.Data));
    else if (value.Type == REG_MULTI_SZ)
        AddByteList(lineStart, RegistryValue::FromList(value.AsList()), lines);
    else
        AddByteList(lineStart, value, lines);
}

void AddValues(HKEY key, OStringArray& lines)
{
    for (const OString& name : ListValueNames(key)) {
        if (name == ORegistry::kChecksumValueName)
            continue;
        if (const auto value = QueryRegistryValue(key, name))
            AddValue(name, *value, lines);
    }
}

}  // namespace

bool ORegistry::ExportText(const OString& keyPath, OStringArray& lines, unsigned flags) const
{
    const auto key = ResolveKey(keyPath);
    if (!key)
        return false;

    OStringArray text;
    if (flags & kExportDeletionHeader) {
        text.Add("[-" + DisplayPathOf(*key) + "]");
        text.Add({});
    }
    ExportKey(*key, text);
    lines.Append(text);

    if (flags & kExportChecksum) {
        OCrc32 checksum;
        checksum.Add(text);
        SetDWord(SubkeyPath(*key, kChecksumValueName), checksum.GetValue());
    }
    return true;
}

void ORegistry::ExportKey(const OString& resolvedKeyPath, OStringArray& lines) const
{
    OStringArray subkeys;
    lines.Add("[" + DisplayPathOf(resolvedKeyPath) + "]");
    if (const UniqueRegKey key = OpenKey(resolvedKeyPath, false)) {
        AddValues(key.Get(), lines);
        subkeys = ListSubkeyNames(key.Get());
    }
    lines.Add({});

    for (const OString& name : subkeys)
        ExportKey(SubkeyPath(resolvedKeyPath, name), lines);
}
