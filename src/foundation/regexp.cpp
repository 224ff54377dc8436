// Pattern matching with Boost.Regex, which unlike std::regex does not recurse over the text.
#include "foundation/regexp.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Occurrence {
    const char* Begin;
    const char* End;
};

boost::regex Compile(const OString& pattern, unsigned flags)
{
    boost::regex::flag_type options = boost::regex::perl | boost::regex::mod_s | boost::regex::no_mod_m;
    if (flags & kRegExpIgnoreCase)
        options |= boost::regex::icase;
    try {
        return boost::regex(pattern.NarrowStr(), options);
    } catch (const boost::regex_error& error) {
        throw std::invalid_argument(error.what());
    }
}

std::vector<Occurrence> FindFromLeft(std::string_view text, const boost::regex& expression, bool all)
{
    std::vector<Occurrence> found;
    for (boost::cregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        found.push_back({(*match)[0].first, (*match)[0].second});
        if (!all)
            break;
    }
    return found;
}

// Tries each start from the end of the text backwards. The occurrences do not overlap and come in text order.
std::vector<Occurrence> FindFromRight(std::string_view text, const boost::regex& expression, bool all)
{
    std::vector<Occurrence> found;
    for (size_t skipped = 0; skipped <= text.size() && (all || found.empty()); ++skipped) {
        const char* start = text.end() - skipped;
        const boost::match_flag_type position = start == text.begin() ? boost::match_default : boost::match_prev_avail;
        boost::cmatch match;
        if (boost::regex_search(start, text.end(), match, expression, position | boost::match_continuous,
                                text.begin()) &&
            (found.empty() || match[0].second <= found.back().Begin))
            found.push_back({start, match[0].second});
    }
    std::ranges::reverse(found);
    return found;
}

}  // namespace

bool RegExpMatch(const OString& text, const OString& pattern, unsigned flags)
{
    return RegExpMatch(TextBytes(text.NarrowView()), pattern, flags);
}

bool RegExpMatch(ByteSpan bytes, const OString& pattern, unsigned flags)
{
    const std::string_view text = bytes.empty() ? "" : AsText(bytes);
    return boost::regex_search(text.begin(), text.end(), Compile(pattern, flags));
}

int RegExpSubstitute(OString& text, const OString& pattern, const OString& replacement, unsigned flags)
{
    const std::string_view source = text.NarrowView();
    const auto find = flags & kRegExpRightmost ? FindFromRight : FindFromLeft;
    const std::vector<Occurrence> occurrences = find(source, Compile(pattern, flags), flags & kRegExpGlobal);
    if (occurrences.empty())
        return 0;

    std::string result;
    const char* copiedUpTo = source.begin();
    for (const auto [begin, end] : occurrences) {
        result.append(copiedUpTo, begin).append(replacement.NarrowView());
        copiedUpTo = end;
    }
    text = result.append(copiedUpTo, source.end()).c_str();
    return static_cast<int>(occurrences.size());
}
