#include "renderer/object_cache.h"

#include "common/registry_key.h"
#include "common/text.h"

#include <algorithm>

namespace {

constexpr int kControlEscape = 11020;
constexpr int kReadCacheSettingsEscape = 15031;
constexpr int kWriteCacheSettingsEscape = 15032;
constexpr int kReadCacheContentsEscape = 15033;
constexpr int kCacheObjectEscape = 15034;

enum ControlCommandCode : uint32_t { kClearCache = 0, kResetSettings = 2 };
enum ObjectOperation : uint32_t { kPrintObject, kDeleteObject, kLockObject, kUnlockObject };

constexpr wchar_t kSettingsValue[] = L"Settings";
constexpr wchar_t kObjectsValue[] = L"Objects";

struct CacheSettings {
    uint32_t Size = 512 * 1024;
    uint32_t FirstFormat = 900, LastFormat = 949;
    uint32_t FirstGraphic = 950, LastGraphic = 999;
    uint32_t GraphicLocation = 1, FormatLocation = 1;  // the printer's memory
};

struct ContentsHeader {
    uint16_t Reserved1, Length, Count, Reserved2;
    uint32_t UsedBytes, FreeBytes;
};

struct ObjectCommand {
    uint32_t Id;
    ObjectOperation Operation;
};

RegistryKey CacheOf(const std::wstring& printer)
{
    return RegistryKey::StandIns() / L"Caches" / printer;
}

std::string SettingsOf(const std::wstring& printer)
{
    return CacheOf(printer).Binary(kSettingsValue).value_or(BytesOf(CacheSettings()));
}

std::string DescribeContents(const std::wstring& printer)
{
    const std::vector<CachedObject> objects = ObjectCache::Objects(printer);
    ContentsHeader header{.Count = static_cast<uint16_t>(objects.size())};
    std::string entries;
    for (const CachedObject& object : objects) {
        entries += BytesOf(object);
        header.UsedBytes += object.Size;
    }
    header.Length = static_cast<uint16_t>(sizeof header + entries.size());
    header.FreeBytes = std::max(RecordFrom<uint32_t>(SettingsOf(printer)), header.UsedBytes) - header.UsedBytes;
    return BytesOf(header) + entries;
}

void RunObjectCommand(const std::wstring& printer, ObjectCommand command)
{
    std::vector<CachedObject> objects = ObjectCache::Objects(printer);
    const auto object = std::ranges::find(objects, command.Id, &CachedObject::Id);
    if (object == objects.end() || command.Operation == kPrintObject)
        return;
    if (command.Operation == kDeleteObject)
        objects.erase(object);
    else
        object->Locked = command.Operation == kLockObject;
    ObjectCache::SetObjects(printer, objects);
}

}  // namespace

ObjectCache::ObjectCache(Renderer& renderer)
{
    renderer.SetEscapeHandler(kReadCacheSettingsEscape, [](const auto& printer, auto) { return SettingsOf(printer); });
    renderer.SetEscapeHandler(kWriteCacheSettingsEscape, [](const auto& printer, std::string_view record) {
        CacheOf(printer).SetBinary(kSettingsValue, record);
        return "";
    });
    renderer.SetEscapeHandler(kReadCacheContentsEscape,
                              [](const auto& printer, auto) { return DescribeContents(printer); });
    renderer.SetEscapeHandler(kCacheObjectEscape, [](const auto& printer, std::string_view command) {
        RunObjectCommand(printer, RecordFrom<ObjectCommand>(command));
        return "";
    });
    renderer.SetEscapeHandler(kControlEscape, [](const auto& printer, std::string_view record) {
        const auto command = RecordFrom<ControlCommandCode>(record);
        if (command == kClearCache)
            CacheOf(printer).DeleteValue(kObjectsValue);
        else if (command == kResetSettings)
            CacheOf(printer).DeleteValue(kSettingsValue);
        return "";
    });
}

std::vector<CachedObject> ObjectCache::Objects(const std::wstring& printer)
{
    const std::string stored = CacheOf(printer).Binary(kObjectsValue).value_or("");
    std::vector<CachedObject> objects;
    for (size_t offset = 0; offset < stored.size(); offset += sizeof(CachedObject))
        objects.push_back(RecordFrom<CachedObject>(std::string_view(stored).substr(offset)));
    return objects;
}

void ObjectCache::SetObjects(const std::wstring& printer, const std::vector<CachedObject>& objects)
{
    std::string stored;
    for (const CachedObject& object : objects)
        stored += BytesOf(object);
    CacheOf(printer).SetBinary(kObjectsValue, stored);
}
