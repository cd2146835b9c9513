#include "framework/corvane/analytics/adapters/CampaignCategory.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/log/Log.h"

namespace corvane::analytics::adapters {

namespace {

constexpr size_t kCategoryNone = std::string_view::npos;

char CategoryLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool CategoryIsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string CategoryFromPipes(std::string_view name) {
    std::array<size_t, 4> starts{};
    size_t pieces = 1;
    for (size_t i = 0; i < name.size() && pieces < 5; ++i) {
        if (name[i] == '|') {
            if (pieces < starts.size())
                starts[pieces] = i + 1;
            ++pieces;
        }
    }
    if (pieces <= 3)
        return "other";
    std::string_view fourth = name.substr(starts[3]);
    fourth = fourth.substr(0, fourth.find('|'));
    std::string result(fourth);
    for (char& c : result)
        c = CategoryLower(c);
    return result;
}

/// For every position i, the first position >= i holding `c`, or npos. A `.` never crosses a
/// line break, so a lazy group closes at the first "]" only when no "\n" comes before it.
std::vector<size_t> CategoryNextOf(std::string_view name, char c) {
    std::vector<size_t> next(name.size() + 1, kCategoryNone);
    for (size_t i = name.size(); i-- > 0;)
        next[i] = name[i] == c ? i : next[i + 1];
    return next;
}

struct CategoryScan {
    std::string_view name;
    std::vector<size_t> nextClose = CategoryNextOf(name, ']');
    std::vector<size_t> nextBreak = CategoryNextOf(name, '\n');

    /// True when a "]" closes a group opened just before `from` on the same line.
    bool ClosesOnLine(size_t from) const {
        return nextClose[from] != kCategoryNone && nextClose[from] < nextBreak[from];
    }

    bool HasBracketedPrefix(std::string_view prefix) const {
        for (size_t i = 0; i + prefix.size() <= name.size(); ++i) {
            size_t k = 0;
            while (k < prefix.size() && CategoryLower(name[i + k]) == prefix[k])
                ++k;
            if (k == prefix.size() && ClosesOnLine(i + k))
                return true;
        }
        return false;
    }
};

/// For each "]" at e: the "[" reached from it across white space only, or npos.
std::vector<size_t> CategoryLinks(std::string_view name) {
    std::vector<size_t> nextSolid(name.size() + 1, kCategoryNone);
    for (size_t i = name.size(); i-- > 0;)
        nextSolid[i] = CategoryIsSpace(name[i]) ? nextSolid[i + 1] : i;
    std::vector<size_t> links(name.size(), kCategoryNone);
    for (size_t e = 0; e < name.size(); ++e) {
        size_t q = nextSolid[e + 1];
        if (name[e] == ']' && q != kCategoryNone && name[q] == '[')
            links[e] = q;
    }
    return links;
}

/// Emulates "(?:\[.*?\]\s*?){3}\[(?<category>.*?)\]": level k holds, for each "[", the first
/// "]" after it (same line) whose linked "[" can still open k more groups; the first such "]"
/// is the one a backtracking matcher settles on, so the chosen groups agree with it.
std::string CategoryFromGroups(const CategoryScan& scan) {
    std::string_view name = scan.name;
    const size_t n = name.size();
    std::vector<size_t> links = CategoryLinks(name);
    std::vector<char> opens(n, 0);
    for (size_t p = 0; p < n; ++p)
        opens[p] = name[p] == '[' && scan.ClosesOnLine(p + 1);
    std::array<std::vector<size_t>, 4> firstClose;
    for (size_t level = 1; level < 4; ++level) {
        std::vector<size_t> nearest(n + 1, kCategoryNone);
        for (size_t i = n; i-- > 0;) {
            bool usable = links[i] != kCategoryNone && opens[links[i]];
            nearest[i] = usable ? i : nearest[i + 1];
        }
        std::vector<char> next(n, 0);
        for (size_t p = 0; p < n; ++p) {
            size_t e = nearest[p + 1];
            next[p] = name[p] == '[' && e != kCategoryNone && e < scan.nextBreak[p + 1];
        }
        firstClose[level] = std::move(nearest);
        opens = std::move(next);
    }
    for (size_t p = 0; p < n; ++p) {
        if (!opens[p])
            continue;
        size_t open = p;
        for (size_t level = 3; level >= 1; --level)
            open = links[firstClose[level][open + 1]];
        size_t close = scan.nextClose[open + 1];
        return std::string(name.substr(open + 1, close - open - 1));
    }
    return "other";
}

std::string CategoryOf(std::string_view name) {
    if (name.starts_with("0|"))
        return CategoryFromPipes(name);
    CategoryScan scan{name};
    for (std::string_view kind : {"install", "purch", "value"}) {
        std::string prefix = "[" + std::string(kind);
        if (scan.HasBracketedPrefix(prefix))
            return std::string(kind);
    }
    return CategoryFromGroups(scan);
}

}  // namespace

std::string extractCategory(std::string_view campaign) {
    try {
        return CategoryOf(campaign);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Campaign category: ") + e.what());
        return "other";
    }
}

}  // namespace corvane::analytics::adapters
