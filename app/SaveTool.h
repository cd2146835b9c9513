#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// `bowhold save dump FILE` prints a save file as readable JSON (dates as ISO-8601 UTC text);
/// `bowhold save pack JSON OUT` writes a save file from a JSON document whose header.saveDate is
/// {"$date": ms} or ISO-8601 text. Both use the build's save secrets. `args` are the words after
/// "save". Returns the exit code: 0, or 2 with a message on `err` for bad input.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
