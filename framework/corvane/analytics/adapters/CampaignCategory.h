#pragma once

#include <string>
#include <string_view>

namespace corvane::analytics::adapters {

/// The category of a campaign name: the lower-cased fourth "|" piece of a name that begins
/// with "0|"; "install", "purch" or "value" for a bracketed group that begins with one of them
/// (any letter case); else the text of a fourth bracketed group that follows three others
/// separated only by white space, letter case kept; else "other". Runs in time linear in the
/// length of the name, so a hostile campaign name cannot stall the caller.
std::string extractCategory(std::string_view campaign);

}  // namespace corvane::analytics::adapters
