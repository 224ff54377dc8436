#include "monitor/xpml.h"

#include "common/text.h"
#include "platform/win32.h"

#include <wincrypt.h>
#include <zlib.h>

namespace {

struct ContainerHeader {
    char Magic[4] = {'Z', 'L', 'I', 'B'};
    uint32_t PlainSize;
    uint32_t PackedSize;
};

std::string Unescape(std::string_view text)
{
    static const std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                                  {"&quot;", '"'}, {"&#39;", '\''}, {"&#0;", '\0'}};
    std::string plain;
    while (!text.empty()) {
        const auto entity =
            std::ranges::find_if(kEntities, [&](const auto& known) { return text.starts_with(known.first); });
        const bool isEntity = entity != std::end(kEntities);
        plain += isEntity ? entity->second : text.front();
        text.remove_prefix(isEntity ? entity->first.size() : 1);
    }
    return plain;
}

// Takes the text before the first of `stops`, or all of it.
std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::vector<XpmlNode> ParseNodes(std::string_view& text);

XpmlNode ParseElement(std::string_view& text)
{
    XpmlNode element{std::string(TakeUntil(text, " />"))};
    while (Skip(text, " ") && !text.starts_with('/')) {
        const std::string name(TakeUntil(text, "="));
        Skip(text, "='");
        element.Attributes[name] = Unescape(TakeUntil(text, "'"));
        Skip(text, "'");
    }
    if (!Skip(text, "/>") && Skip(text, ">")) {
        element.Children = ParseNodes(text);
        Skip(text, "</" + element.Name + ">");
    }
    return element;
}

std::vector<XpmlNode> ParseNodes(std::string_view& text)
{
    std::vector<XpmlNode> nodes;
    while (!text.empty() && !text.starts_with("</"))
        nodes.push_back(Skip(text, "<") ? ParseElement(text) : XpmlNode{.Text = Unescape(TakeUntil(text, "<"))});
    return nodes;
}

std::string DecodeBase64(const std::string& text)
{
    std::string bytes(text.size(), '\0');
    DWORD size = static_cast<DWORD>(bytes.size());
    const bool decoded = CryptStringToBinaryA(text.data(), size, CRYPT_STRING_BASE64,
                                              reinterpret_cast<BYTE*>(bytes.data()), &size, nullptr, nullptr);
    return bytes.substr(0, decoded ? size : 0);
}

std::string UnpackContainer(std::string_view container)
{
    const auto header = RecordFrom<ContainerHeader>(container);
    if (!container.starts_with("ZLIB") || container.size() != sizeof header + header.PackedSize)
        return {};
    std::string plain(header.PlainSize, '\0');
    uLongf size = header.PlainSize;
    uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
               reinterpret_cast<const Bytef*>(container.data() + sizeof header), header.PackedSize);
    return plain.substr(0, size);
}

}  // namespace

std::string XpmlNode::operator[](const std::string& attribute) const
{
    const auto found = Attributes.find(attribute);
    return found == Attributes.end() ? "" : found->second;
}

std::string XpmlNode::Content() const
{
    std::string content = Text;
    for (const XpmlNode& child : Children)
        content += child.Content();
    return Name == "encode" && (*this)["in"] == "base64;lz77" ? UnpackContainer(DecodeBase64(content)) : content;
}

std::vector<XpmlNode> ParseXpml(std::string_view text)
{
    return ParseNodes(text);
}

std::string PackContainer(std::string_view plain)
{
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return BytesOf(ContainerHeader{.PlainSize = static_cast<uint32_t>(plain.size()), .PackedSize = size}) +
           packed.substr(0, size);
}
