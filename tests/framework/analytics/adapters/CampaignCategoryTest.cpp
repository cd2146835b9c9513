/*
 * Checks how a campaign name is reduced to a category, first with a table of names, then against a
 * regular expression on random names, and last with very long names. A name whose first pipe field
 * is "0" gives its fourth field in lower case. Otherwise a known word in brackets decides, or else
 * the fourth bracketed group with its case kept, and "other" stands for no match.
 */
#include "framework/corvane/analytics/adapters/CampaignCategory.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

using corvane::analytics::adapters::extractCategory;

namespace {

struct CategoryCase {
    const char* campaign;
    const char* category;
};

TEST(CampaignCategory, NamesGiveTheirCategory) {
    const CategoryCase cases[] = {
        {"0|US|video|Shooter|x", "shooter"},
        {"0|US|video|CASUAL", "casual"},
        {"0|US|video", "other"},
        {"0|||", ""},
        {"promo [Install_v2] spring", "install"},
        {"[PURCHASE]", "purch"},
        {"[vAlUe-high]", "value"},
        {"[install] [purch]", "install"},
        {"[a] [b]\t[c]  [Archery Fans]", "Archery Fans"},
        {"[a][b][c][d][e]", "d"},
        {"x [a] y [b][c][d][e]", "e"},
        {"[a]x][b][c][D]", "D"},
        {"[a][b][c]", "other"},
        {"[a][b][c][d", "other"},
        {"[a][b][c][\n]", "other"},
        {"[install\n]", "other"},
        {"[a]\n[b]\n[c]\n[d]", "d"},
        {"no brackets at all", "other"},
        {"", "other"},
        {"1|US|video|Shooter", "other"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extractCategory(c.campaign), c.category) << c.campaign;
}

// The four bracketed groups are matched with the reach of a backtracking matcher (groups may
// hold "]" and "[" when that is what lets the rest match); compare with one on small names.
TEST(CampaignCategory, AgreesWithABacktrackingMatcherOnRandomNames) {
    // The dot does not match a newline here while \s does, so a line break may stand between
    // groups but not inside one.
    const std::regex groups(R"((?:\[.*?\]\s*?){3}\[(.*?)\])", std::regex::icase);
    // These characters cannot form a pipe field or a known word, so only the bracket rule is
    // compared.
    const std::string alphabet = "[]  a\n";
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        std::string name;
        size_t length = random() % 14;
        for (size_t i = 0; i < length; ++i)
            name += alphabet[random() % alphabet.size()];
        std::smatch match;
        std::string expected = std::regex_search(name, match, groups) ? match[1].str() : "other";
        ASSERT_EQ(extractCategory(name), expected) << '"' << name << '"';
    }
}

TEST(CampaignCategory, HostileLongNamesFinish) {
    const std::string hostile[] = {
        std::string(100000, '['),
        std::string(50000, '[') + std::string(50000, ']'),
        [] {
            std::string s;
            while (s.size() < 100000)
                s += "[] ";
            return s;
        }(),
        "0" + std::string(99999, '|'),
    };
    EXPECT_EQ(extractCategory(hostile[0]), "other");
    // Every "[" comes before the first "]", so no second group can open once the first has closed.
    EXPECT_EQ(extractCategory(hostile[1]), "other");
    EXPECT_EQ(extractCategory(hostile[2]), "");
    EXPECT_EQ(extractCategory(hostile[3]), "");
}

}  // namespace
