// LogStore: which key holds which log, and the renames and deletions that let a save never show half a log.
#include "logging/log_keys.h"

#include "services/key_names.h"

#include <algorithm>

namespace {

// Pages refuse a colon in a log's name, and the logs refuse this beginning.
constexpr char kPassingPrefix[] = "~:";
constexpr char kCopyPrefix[] = "~:copy ";
constexpr char kFormerPrefix[] = "~:former ";
// Two names for a key on its way, one sorting before the former keys and one after them.
constexpr const char* kPassingPrefixes[] = {"~:copy passing ", "~:~"};
// REG_MULTI_SZ: the log's name, then the key that the copy replaces, if any.
constexpr char kCopyMarkValue[] = "(Copy Of)";

OString FreeName(const LogStore::Keys& keys, const char* prefix)
{
    for (int number = 1;; ++number) {
        const OString name = prefix + OString(number);
        if (std::ranges::none_of(keys.All, [&](const OString& taken) { return NameOneKey(taken, name); }))
            return name;
    }
}

bool ListsLog(const std::vector<LogStore::Place>& logs, const OString& name)
{
    return std::ranges::any_of(logs, [&](const LogStore::Place& place) { return NameOneKey(place.Name, name); });
}

}  // namespace

bool LogStore::IsPassingKeyName(const OString& keyName)
{
    return keyName.StartsWith(kPassingPrefix);
}

OString LogStore::PathOf(const OString& keyName)
{
    return PathBelow(kLoggingKey, {keyName});
}

OString LogStore::FreeCopyName(const Keys& keys)
{
    return FreeName(keys, kCopyPrefix);
}

OString LogStore::FreeFormerName(const Keys& keys)
{
    return FreeName(keys, kFormerPrefix);
}

LogStore::Keys LogStore::Read() const
{
    Keys keys;
    EnumKeys(kLoggingKey, keys.All);
    OStringArray copies;
    for (const OString& name : keys.All) {
        if (!IsPassingKeyName(name))
            keys.Logs.push_back({name, name});
        else if (!name.StartsWith(kFormerPrefix))
            copies.Add(name);
        else
            keys.Leftovers.Add(name);
    }
    for (const OString& copy : copies) {
        OStringArray mark;
        const bool finished = GetStringArray(PathBelow(PathOf(copy), {kCopyMarkValue}), mark) && !mark.IsEmpty() &&
                              FitsKeyName(mark[0]) && !IsPassingKeyName(mark[0]);
        const bool replacedIsThere = mark.GetCount() > 1 && keys.All.Contains(mark[1]);
        if (finished && !replacedIsThere && !ListsLog(keys.Logs, mark[0]))
            keys.Logs.push_back({mark[0], copy});
        else
            keys.Leftovers.Add(copy);
    }
    std::ranges::sort(keys.Logs, {}, &Place::Name);
    return keys;
}

bool LogStore::FinishCopy(const OString& copyKey, const OString& logName, const OString& replacedKey) const
{
    OStringArray mark{logName};
    if (!replacedKey.IsEmpty())
        mark.Add(replacedKey);
    return SetStringArray(PathBelow(PathOf(copyKey), {kCopyMarkValue}), mark);
}

bool LogStore::ClearCopyMark(const OString& keyName) const
{
    const OString mark = PathBelow(PathOf(keyName), {kCopyMarkValue});
    return !QueryValueInfo(mark) || Delete(mark, false);
}

bool LogStore::RenameKey(const OString& keyName, const OString& newName) const
{
    const OString path = PathOf(keyName);
    // A copy keeps its mark on the way, and a log's key that passes through a copy's name is marked as a copy of the
    // log for it, so that a load finds the log wherever this stops.
    const bool marked =
        !IsPassingKeyName(keyName) && !IsPassingKeyName(newName) && KeyExists(path) && !RenamesInOneStep(path, newName);
    if (marked && !FinishCopy(keyName, newName, keyName))
        return false;
    const auto passingName = [](int n) { return kPassingPrefixes[n % 2] + OString(n / 2 + 1); };
    if (!ORegistry::RenameKey(path, newName, passingName)) {
        if (marked)
            ClearCopyMark(keyName);
        return false;
    }
    if (marked)
        ClearCopyMark(newName);
    return true;
}

bool LogStore::DeleteWhole(const OString& keyName) const
{
    Delete(PathOf(keyName), true);
    // Only a key that is no longer listed is gone: one that the registry merely refused to open is not.
    OStringArray names;
    EnumKeys(kLoggingKey, names);
    return std::ranges::none_of(names, [&](const OString& name) { return NameOneKey(name, keyName); });
}

bool LogStore::Withdraw(const OString& keyName, Keys& keys) const
{
    const OString former = FreeFormerName(keys);
    if (!RenameKey(keyName, former))
        return false;
    keys.All.Add(former);
    DeleteWhole(former);
    return true;
}

bool LogStore::RemoveLeftovers(const Keys& keys) const
{
    // A copy loses its mark first, so that no part of it ever stands for a log.
    bool unmarked = true;
    for (const OString& leftover : keys.Leftovers) {
        if (ClearCopyMark(leftover))
            DeleteWhole(leftover);
        else
            unmarked = false;
    }
    return unmarked;
}
