/*
 * Looks up record types by C++ type or by save name, with linear scans over one vector. The
 * returned pointers point into that vector, so a later `Add` may invalidate them.
 */
#include "framework/corvane/saves/SaveRecordTypes.h"

#include <algorithm>

namespace corvane::saves {

const SaveRecordType* SaveRecordTypes::FindByType(std::type_index type) const {
    auto found =
        std::find_if(types_.begin(), types_.end(), [&](const auto& t) { return t.type == type; });
    return found == types_.end() ? nullptr : &*found;
}

const SaveRecordType* SaveRecordTypes::FindByName(std::string_view name) const {
    // Scanning backwards makes the latest registration win.
    auto found =
        std::find_if(types_.rbegin(), types_.rend(), [&](const auto& t) { return t.name == name; });
    return found == types_.rend() ? nullptr : &*found;
}

SaveRecordTypes& SaveRecordTypes::Program() {
    static SaveRecordTypes types;
    return types;
}

}  // namespace corvane::saves
