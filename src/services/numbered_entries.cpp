// Prefixes and totals of numbered registry entries, and the order in which they are loaded and saved.
#include "services/numbered_entries.h"

#include "foundation/crc32.h"
#include "foundation/string_array.h"
#include "services/list_save.h"
#include "services/registry.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kEntryNumberDigits = 2;

// Beyond this a total may be damaged, and must not keep the caller probing for hours or filling the memory.
constexpr int kPlausibleEntryTotal = 1000;

// Past any list, and far from an overflow.
constexpr int kHighestEntryNumber = 100000;

// Written into an entry before its marker, while the record's earlier copy under another number still has its own:
// that number. A load then takes only the newer copy, also when the save renamed the record, and the save deletes the
// value again once the earlier copy has lost its marker. No completed save leaves it.
constexpr char kReplacedValue[] = "Replaces";
// Beside it, the CRC-32 of the earlier copy's values and of the entry's own, but for its marker. A "Replaces" that a
// stopped save left holds only while both entries are as they were: a writer that knows nothing of either value and
// stores another record in either entry, or stores the earlier copy again beside a record of its own, is not misread.
constexpr char kReplacedSumValue[] = "Replaces Sum";

}  // namespace

OString MakeEntryPrefix(const char* words, int number)
{
    return OString(words) + ' ' + OString::FromNumber(number, kEntryNumberDigits) + ":: ";
}

namespace {

// A raw value name of an entry: "Form 07: Name" is entry 7's value " Name".
struct EntryValueName {
    int Number = 0;
    std::wstring Rest;  // after the number's colon
};

std::optional<EntryValueName> ParseEntryValueName(std::wstring_view words, std::wstring_view valueName)
{
    if (!valueName.starts_with(words) || valueName.size() <= words.size() || valueName[words.size()] != L' ')
        return std::nullopt;
    valueName.remove_prefix(words.size() + 1);
    int number = 0;
    size_t digits = 0;
    for (; digits < valueName.size() && std::iswdigit(valueName[digits]) && number < kHighestEntryNumber; ++digits)
        number = number * 10 + (valueName[digits] - L'0');
    if (digits == 0 || digits >= valueName.size() || valueName[digits] != L':')
        return std::nullopt;
    return EntryValueName{number, std::wstring(valueName.substr(digits + 1))};
}

// What follows the number's colon in the raw name of an entry's value: " Name".
std::wstring RestOf(const char* valueName)
{
    return L" " + std::wstring(OString(valueName).WideView());
}

std::wstring MarkerRest(const NumberedForm& form)
{
    return RestOf(form.MarkerValue);
}

std::wstring ReplacedRest()
{
    return RestOf(kReplacedValue);
}

std::wstring ReplacedSumRest()
{
    return RestOf(kReplacedSumValue);
}

std::wstring RawEntryValueName(const NumberedForm& form, int number, const std::wstring& rest)
{
    return std::wstring(OString(form.Words).WideView()) + L' ' +
           std::wstring(OString::FromNumber(number, kEntryNumberDigits).WideView()) + L':' + rest;
}

// The path of an entry's value, given what follows the number's colon.
OString EntryValuePath(const NumberedForm& form, int number, const std::wstring& rest)
{
    return ORegistry::EscapeName(OString(RawEntryValueName(form, number, rest).c_str()));
}

// The values of a key's entries, as they are listed once.
class EntryValues {
public:
    EntryValues(const ORegistry& key, const NumberedForm& form) : m_form(form)
    {
        const std::wstring words(OString(form.Words).WideView());
        OStringArray valueNames;
        key.EnumValues(key.GetBasePath(), valueNames);
        for (const OString& valueName : valueNames) {
            m_names.emplace(valueName.WideView());
            const auto parsed = ParseEntryValueName(words, valueName.WideView());
            if (!parsed)
                continue;
            m_numbers.insert(parsed->Number);
            // A load reads only the names with the number's own digits; others are left over, at any number.
            if (RawEntryValueName(form, parsed->Number, parsed->Rest) == valueName.WideView())
                m_byNumber[parsed->Number].push_back(parsed->Rest);
        }
    }

    [[nodiscard]] bool HasMarker(int number) const
    {
        return m_names.contains(RawEntryValueName(m_form, number, MarkerRest(m_form)));
    }
    [[nodiscard]] const std::vector<std::wstring>& RestsOf(int number) const
    {
        static const std::vector<std::wstring> kNone;
        const auto found = m_byNumber.find(number);
        return found == m_byNumber.end() ? kNone : found->second;
    }
    [[nodiscard]] bool HasValuesPast(int total) const { return m_numbers.upper_bound(total) != m_numbers.end(); }
    [[nodiscard]] int Count() const { return static_cast<int>(m_names.size()); }
    [[nodiscard]] bool HasReplaced(int number) const { return Has(number, ReplacedRest()); }
    [[nodiscard]] bool HasReplacedSum(int number) const { return Has(number, ReplacedSumRest()); }
    [[nodiscard]] bool Has(int number, const std::wstring& rest) const
    {
        return m_names.contains(RawEntryValueName(m_form, number, rest));
    }

private:
    const NumberedForm& m_form;
    std::set<std::wstring> m_names;
    std::set<int> m_numbers;                              // of every entry value
    std::map<int, std::vector<std::wstring>> m_byNumber;  // the values that a load reads
};

// The stored total, 0 when it is missing. A very large total is believed only as far as the key has values, which the
// caller has listed already, so that a long list is not listed twice.
int ReadEntryTotal(const ORegistry& key, const NumberedForm& form, const EntryValues& values)
{
    int total = key.GetDWord(form.TotalValue, 0);
    if (total > kPlausibleEntryTotal)
        total = std::min(total, values.Count());
    return std::max(total, 0);
}

// Deletes every value of the entries past the total, whatever the digits of their numbers.
bool DeleteEntriesPast(const ORegistry& key, const NumberedForm& form, int total)
{
    OStringArray valueNames;
    key.EnumValues(key.GetBasePath(), valueNames);
    const std::wstring words(OString(form.Words).WideView());
    bool deleted = true;
    for (const OString& valueName : valueNames) {
        const auto parsed = ParseEntryValueName(words, valueName.WideView());
        if (parsed && parsed->Number > total)
            deleted &= key.Delete(ORegistry::EscapeName(valueName), false);
    }
    return deleted;
}

// Adds to the sum an entry's values of the given rests, by name, type and bytes, in the order of their names.
void AddEntryToSum(OCrc32& sum, const ORegistry& key, const NumberedForm& form, int number,
                   std::vector<std::wstring> rests, bool withMarker)
{
    std::ranges::sort(rests);
    for (const std::wstring& rest : rests) {
        if (rest == ReplacedRest() || rest == ReplacedSumRest() || (!withMarker && rest == MarkerRest(form)))
            continue;
        const OString path = EntryValuePath(form, number, rest);
        const std::optional<Bytes> bytes = key.ReadValue(path);
        sum.Add(OString(rest.c_str()));
        sum.Add(key.GetValueType(path));
        sum.Add(static_cast<uint32_t>(bytes ? bytes->size() : 0));
        if (bytes)
            sum.Add(ByteSpan(*bytes));
    }
}

// The sum by which a list knows an entry that it loaded or saved.
uint32_t SumOfEntry(const ORegistry& key, const NumberedForm& form, int number, const std::vector<std::wstring>& rests)
{
    OCrc32 sum;
    AddEntryToSum(sum, key, form, number, rests, true);
    return sum.GetValue();
}

StoredPlace PlaceOf(const ORegistry& key, const NumberedForm& form, const EntryValues& values, int number)
{
    if (!number)
        return {};
    return {number, SumOfEntry(key, form, number, values.RestsOf(number))};
}

// The sum that an entry's "Replaces" holds: of the earlier copy's values and of the entry's own but its marker, each by
// the names of the earlier copy's values, so that it can be taken before the entry's marker is written.
uint32_t ReplacementSum(const ORegistry& key, const NumberedForm& form, int copy, int number,
                        const std::vector<std::wstring>& rests)
{
    OCrc32 sum;
    AddEntryToSum(sum, key, form, copy, rests, true);
    AddEntryToSum(sum, key, form, number, rests, false);
    return sum.GetValue();
}

// For each whole entry up to the total that names the earlier copy of its record, that copy's number, when the copy
// still has its marker, names none itself, and both hold the values that the entry's sum was taken of.
std::map<int, int> FindReplacedCopies(const ORegistry& key, const NumberedForm& form, const EntryValues& values,
                                      int total)
{
    std::map<int, int> replaced;  // replaced number, and the entry that replaces it
    for (int number = 1; number <= total; ++number) {
        if (!values.HasMarker(number) || !values.HasReplaced(number) || !values.HasReplacedSum(number))
            continue;
        const int copy = key.GetDWord(EntryValuePath(form, number, ReplacedRest()), 0);
        if (copy < 1 || copy > total || copy == number || !values.HasMarker(copy) || values.HasReplaced(copy))
            continue;
        const auto sum = static_cast<uint32_t>(key.GetDWord(EntryValuePath(form, number, ReplacedSumRest()), 0));
        if (sum == ReplacementSum(key, form, copy, number, values.RestsOf(copy)))
            replaced.try_emplace(copy, number);
    }
    return replaced;
}

// What a stopped save left of a record's move: the earlier copy loses its marker, then every entry its mention of
// one, current or not, so that no later save finds an entry that hides another.
bool ClearReplacedCopies(const ORegistry& key, const NumberedForm& form)
{
    const EntryValues values(key, form);
    const int total = ReadEntryTotal(key, form, values);
    for (const auto& [copy, entry] : FindReplacedCopies(key, form, values, total)) {
        if (!key.Delete(EntryValuePath(form, copy, MarkerRest(form)), false))
            return false;
    }
    for (int number = 1; number <= total; ++number) {
        for (const std::wstring& rest : {ReplacedRest(), ReplacedSumRest()}) {
            if (values.Has(number, rest) && !key.Delete(EntryValuePath(form, number, rest), false))
                return false;
        }
    }
    return true;
}

// One save of a list over its stored entries; see SaveNumberedEntries.
class NumberedSave {
public:
    NumberedSave(const ORegistry& key, const NumberedEntries& entries)
        : m_key(key), m_entries(entries), m_form(entries.Form), m_values(key, entries.Form),
          m_storedTotal(ReadEntryTotal(key, entries.Form, m_values)), m_total(m_storedTotal),
          m_highest(std::max(m_storedTotal, entries.Count))
    {
        for (int number = 1; number <= m_storedTotal; ++number) {
            if (m_values.HasMarker(number))
                m_marked.insert(number);
        }
        for (int entry = 0; entry < m_entries.Count; ++entry)
            m_ownNumbers.push_back(OwnNumberOf(m_entries.Stored(entry)));
        m_sources = FindStoredVersions();
    }

    NumberedSaving Run()
    {
        // What a stopped save left past the total must not load when a spare raises the total.
        if (m_values.HasValuesPast(m_storedTotal) && !DeleteEntriesPast(m_key, m_form, m_storedTotal))
            return Unsaved();
        if (!UnmarkUnclaimedCopies())
            return Unsaved();
        std::vector<PlacedRecord<int>> placed;
        std::vector<int> stored(m_marked.begin(), m_marked.end());
        for (int entry = 0; entry < m_entries.Count; ++entry)
            placed.push_back({entry + 1, m_sources[entry] ? std::optional(m_sources[entry]) : std::nullopt});
        const ListSaving<int> saving =
            SaveOverStored(std::move(placed), stored, TwinRule::KeepLast,
                           {[this](int entry, int number) { return WriteEntry(entry, number); },
                            [this](int entry) { return CopyToSpare(entry); }});

        NumberedSaving result{false, {}};
        result.Saved = saving.AllWritten() && m_cleanedUp && StoreTotal() && DeleteEntriesPast(m_key, m_form, m_total);
        const EntryValues after(m_key, m_form);
        for (int entry = 0; entry < m_entries.Count; ++entry) {
            const int number = WholeCopyOf(entry, saving.Records[entry] == RecordSaving::Written);
            result.Stored.push_back(PlaceOf(m_key, m_form, after, number));
        }
        return result;
    }

private:
    // The stored number, when the entry under it is still the one that the list loaded or saved there; otherwise 0,
    // since another list has been saved over the key since then, and the entry is known by its name.
    [[nodiscard]] int OwnNumberOf(const StoredPlace& place) const
    {
        if (place.Number < 1 || place.Number > m_storedTotal || !m_marked.contains(place.Number))
            return 0;
        if (place.Sum && *place.Sum != SumOfEntry(m_key, m_form, place.Number, m_values.RestsOf(place.Number)))
            return 0;
        return place.Number;
    }

    // For each entry, the number of the stored entry that holds its earlier version, or 0. Only entries with their
    // marker hold one.
    std::vector<int> FindStoredVersions() const
    {
        const auto isMarked = [&](int index) { return m_marked.contains(index + 1); };
        const auto ownNumber = [&](int entry) { return m_ownNumbers[entry]; };
        std::vector<bool> owned(m_storedTotal);
        for (int entry = 0; entry < m_entries.Count; ++entry) {
            if (const int number = ownNumber(entry); number >= 1 && number <= m_storedTotal)
                owned[number - 1] = true;
        }
        const auto hasNumber = [&](int entry, int index) { return isMarked(index) && ownNumber(entry) == index + 1; };
        const auto hasName = [&](int entry, int index) {
            return m_entries.Compare(entry, index + 1) != StoredEntry::Other;
        };
        const auto takesNamesake = [&](int entry, int index) {
            return ownNumber(entry) == 0 && isMarked(index) && !owned[index] && hasName(entry, index);
        };
        // Of two entries that claim one number, the one that still has the stored name comes first. An entry without
        // a number, taken in from a file in the place of a stored namesake, first tries the namesake under its own
        // number: there it is rewritten in place, and moves no other entry.
        const auto matches = MatchStored(
            m_entries.Count, m_storedTotal,
            [&](int entry, int index) { return hasNumber(entry, index) && hasName(entry, index); }, hasNumber,
            [&](int entry, int index) { return entry == index && takesNamesake(entry, index); }, takesNamesake);
        std::vector<int> sources;
        for (const auto& match : matches)
            sources.push_back(match ? *match + 1 : 0);
        return sources;
    }

    // A save that failed or stopped can leave a record whole under two numbers: a spare beside the entry it copied.
    // The copy that no entry of the list continues loses its marker before anything is written, since a record written
    // elsewhere names only one earlier copy in "Replaces", and a second one would load beside it.
    bool UnmarkUnclaimedCopies()
    {
        std::set<int> claimed(m_sources.begin(), m_sources.end());
        claimed.erase(0);
        if (claimed.size() == m_marked.size())
            return true;
        std::multimap<Bytes, int> claimedByMarker;
        for (const int number : claimed) {
            if (auto marker = MarkerBytes(number))
                claimedByMarker.emplace(std::move(*marker), number);
        }
        for (const int number : m_marked) {
            const auto marker = claimed.contains(number) ? std::nullopt : MarkerBytes(number);
            if (!marker)
                continue;
            const auto [first, last] = claimedByMarker.equal_range(*marker);
            const bool copy =
                std::any_of(first, last, [&](const auto& source) { return SameValues(number, source.second); });
            if (copy && !Unmark(number))
                return false;
        }
        return true;
    }

    [[nodiscard]] std::optional<Bytes> MarkerBytes(int number) const
    {
        return m_key.ReadValue(EntryValuePath(m_form, number, MarkerRest(m_form)));
    }

    // Whether two entries hold the same values, byte for byte.
    [[nodiscard]] bool SameValues(int number, int other) const
    {
        std::vector<std::wstring> rests = m_values.RestsOf(number);
        std::vector<std::wstring> otherRests = m_values.RestsOf(other);
        std::ranges::sort(rests);
        std::ranges::sort(otherRests);
        return rests == otherRests && std::ranges::all_of(rests, [&](const std::wstring& rest) {
                   const OString path = EntryValuePath(m_form, number, rest);
                   const OString otherPath = EntryValuePath(m_form, other, rest);
                   const auto bytes = m_key.ReadValue(path);
                   return bytes && bytes == m_key.ReadValue(otherPath) &&
                          m_key.GetValueType(path) == m_key.GetValueType(otherPath);
               });
    }

    bool WriteEntry(int entry, int number)
    {
        const int source = m_sources[entry];
        if (source == number && m_entries.Compare(entry, number) == StoredEntry::Same) {
            m_written.insert(number);
            return true;
        }
        // A record rewritten in place keeps a whole copy, as it was, while its own place holds a part of it.
        if (source == number && !m_spares.contains(entry) && !CopyToSpare(entry))
            return false;
        if (!Unmark(number) || !m_entries.Write(entry, number, kEntryValues) || !NameReplacedCopy(entry, number) ||
            !m_entries.Write(entry, number, kEntryMarker) || !CountInTotal(number))
            return false;
        m_written.insert(number);
        // Now whole here, the record's other copies go, so that a load does not find it twice.
        if (source && source != number && !m_written.contains(source))
            m_cleanedUp &= Unmark(source);
        if (const auto spare = m_spares.find(entry); spare != m_spares.end())
            m_cleanedUp &= Unmark(spare->second);
        return true;
    }

    // The number of the entry's earlier copy that keeps its marker while the entry is written elsewhere, or 0.
    [[nodiscard]] int EarlierCopyOf(int entry, int number) const
    {
        if (const auto spare = m_spares.find(entry); spare != m_spares.end())
            return m_unmarked.contains(spare->second) ? 0 : spare->second;
        const int source = m_sources[entry];
        const bool elsewhere = source && source != number;
        return elsewhere && !m_written.contains(source) && !m_unmarked.contains(source) ? source : 0;
    }

    // Until the earlier copy loses its marker, a load that finds both copies whole takes the one under the number.
    // Written once the entry's values are, before its marker.
    bool NameReplacedCopy(int entry, int number)
    {
        const int copy = EarlierCopyOf(entry, number);
        if (!copy)
            return true;
        // The copy holds the values of the record's stored entry, by the same names.
        const uint32_t sum = ReplacementSum(m_key, m_form, copy, number, m_values.RestsOf(m_sources[entry]));
        if (!m_key.SetDWord(EntryValuePath(m_form, number, ReplacedRest()), copy) ||
            !m_key.SetDWord(EntryValuePath(m_form, number, ReplacedSumRest()), sum))
            return false;
        m_replacedBy[copy] = number;
        return true;
    }

    // Copies the stored entry of the record, value by value and its marker last, to a number past every other.
    std::optional<int> CopyToSpare(int entry)
    {
        const int source = m_sources[entry];
        const int spare = ++m_highest;
        const std::wstring marker = MarkerRest(m_form);
        for (const std::wstring& rest : m_values.RestsOf(source)) {
            if (rest != marker && !CopyValue(source, spare, rest))
                return std::nullopt;
        }
        if (!CopyValue(source, spare, marker) || !CountInTotal(spare))
            return std::nullopt;
        m_spares[entry] = spare;
        return spare;
    }

    bool CopyValue(int from, int to, const std::wstring& rest) const
    {
        const OString path = EntryValuePath(m_form, from, rest);
        const std::optional<Bytes> bytes = m_key.ReadValue(path);
        const int type = m_key.GetValueType(path);
        return bytes && type >= 0 && m_key.WriteValue(EntryValuePath(m_form, to, rest), *bytes, type);
    }

    // Deletes the marker under the number, if there is one, so that what follows there does not load until whole;
    // then the entry that named it as its earlier copy no longer needs to.
    bool Unmark(int number)
    {
        if (m_unmarked.contains(number))
            return true;
        const OString marker = EntryValuePath(m_form, number, MarkerRest(m_form));
        if (m_key.QueryValueInfo(marker) && !m_key.Delete(marker, false))
            return false;
        if (const auto replacing = m_replacedBy.find(number); replacing != m_replacedBy.end()) {
            if (!ClearEntryValue(m_key, EntryValuePath(m_form, replacing->second, ReplacedRest())) ||
                !ClearEntryValue(m_key, EntryValuePath(m_form, replacing->second, ReplacedSumRest())))
                return false;
            m_replacedBy.erase(replacing);
        }
        m_unmarked.insert(number);
        return true;
    }

    // An entry written past the total is counted at once, so that a copy that the list needs is loaded.
    bool CountInTotal(int number)
    {
        if (number <= m_total)
            return true;
        m_total = number;
        return m_key.SetDWord(m_form.TotalValue, m_total);
    }

    bool StoreTotal()
    {
        const bool stored = m_key.QueryValueInfo(m_form.TotalValue) && m_total == m_entries.Count &&
                            m_key.GetDWord(m_form.TotalValue, -1) == m_entries.Count;
        m_total = m_entries.Count;
        return stored || m_key.SetDWord(m_form.TotalValue, m_total);
    }

    [[nodiscard]] NumberedSaving Unsaved() const
    {
        NumberedSaving unsaved;
        for (int entry = 0; entry < m_entries.Count; ++entry)
            unsaved.Stored.push_back(PlaceOf(m_key, m_form, m_values, m_sources[entry]));
        return unsaved;
    }

    // Where the entry is whole after the save: its new number, a spare copy, or its stored number.
    [[nodiscard]] int WholeCopyOf(int entry, bool written) const
    {
        if (written)
            return entry + 1;
        if (const auto spare = m_spares.find(entry); spare != m_spares.end() && !m_unmarked.contains(spare->second))
            return spare->second;
        const int source = m_sources[entry];
        return source && !m_unmarked.contains(source) ? source : 0;
    }

    const ORegistry& m_key;
    const NumberedEntries& m_entries;
    const NumberedForm& m_form;
    const EntryValues m_values;
    const int m_storedTotal;
    int m_total;    // as stored now
    int m_highest;  // the highest number that this save may have written
    std::set<int> m_marked;
    std::vector<int> m_ownNumbers;  // of each entry, as far as they are believed
    std::vector<int> m_sources;
    std::set<int> m_unmarked;         // numbers whose marker this save deleted, or found missing
    std::set<int> m_written;          // numbers that hold their entry as it is saved
    std::map<int, int> m_spares;      // entries that have a whole copy under a spare number
    std::map<int, int> m_replacedBy;  // earlier copies with their marker, and the entry that names each of them
    bool m_cleanedUp = true;          // whether every second copy was unmarked
};

}  // namespace

bool LoadNumberedEntries(const ORegistry& key, const NumberedLoad& load)
{
    const StoredLock lock(key, key.GetBasePath());
    const EntryValues values(key, load.Form);
    const int total = ReadEntryTotal(key, load.Form, values);
    const std::map<int, int> replaced = FindReplacedCopies(key, load.Form, values, total);
    bool leftovers = values.HasValuesPast(total);
    for (int number = 1; number <= total; ++number) {
        leftovers |= values.HasReplaced(number) || values.HasReplacedSum(number);
        if (!values.HasMarker(number) || replaced.contains(number) ||
            !load.Load({number, SumOfEntry(key, load.Form, number, values.RestsOf(number))}))
            leftovers = true;
    }
    return leftovers;
}

NumberedSaving SaveNumberedEntries(const ORegistry& key, const NumberedEntries& entries)
{
    const StoredLock lock(key, key.GetBasePath());
    if (!lock.Held() || !ClearReplacedCopies(key, entries.Form)) {
        NumberedSaving unsaved;
        for (int entry = 0; entry < entries.Count; ++entry)
            unsaved.Stored.push_back(entries.Stored(entry));
        return unsaved;
    }
    return NumberedSave(key, entries).Run();
}

bool ClearEntryValue(const ORegistry& key, const OString& valuePath)
{
    return !key.QueryValueInfo(valuePath) || key.Delete(valuePath, false);
}
