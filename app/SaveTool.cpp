/*
 * Runs the two save commands: one prints a save file as readable JSON, the other builds a save
 * file from a JSON document. Dumping reads, unpacks, turns dates into text and prints; packing
 * parses, normalises the header's date, packs and writes. Helpers throw ToolError for bad input,
 * and RunSaveTool turns that and file errors into a message with exit code 2. Other exceptions
 * reach the caller.
 */
#include "app/SaveTool.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveDate.h"
#include "framework/corvane/saves/SavePacker.h"
#include "framework/corvane/saves/SaveText.h"

namespace app {
namespace {

using corvane::saves::Bytes;
using corvane::saves::SaveJson;

constexpr const char* kUsage =
    "usage: bowhold save dump FILE\n"
    "       bowhold save pack JSON OUT\n";

/// Bad input of the tool: reported in plain words (details on a second line), exit code 2.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadInput(const std::string& path) {
    std::error_code error;
    // The error code form does not throw; a status that cannot be read passes the two tests below
    // and is left to the read itself.
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        throw ToolError(path + " does not exist");
    if (status.type() == std::filesystem::file_type::directory)
        throw ToolError(path + " is a folder; give the save file in it, such as " +
                        (std::filesystem::path(path) / "save.dat").string());
    // On failure file_size returns the largest possible number, which would look like an oversized
    // file, hence the test of `error`. Checking first also keeps a huge file from being loaded.
    if (std::filesystem::file_size(path, error) > corvane::saves::LocalSaveWorker::MaxFileSize &&
        !error)
        throw ToolError(path + " is too large for a save");
    std::optional<std::string> text = engine::ReadFile(path);
    // Still possible after the status check, for example when the file is removed in between.
    if (!text)
        throw ToolError(path + " does not exist");
    return *text;
}

/// `ms` within the save date range, so that nothing below overflows.
std::string IsoText(int64_t ms) {
    // Integer division rounds toward zero, so a negative remainder needs one second less. For ms =
    // -1500 this gives -1 - 1 = -2 and leaves 500 ms, shown as 1969-12-31T23:59:58.500Z.
    int64_t seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&time, &utc) == nullptr)
        return std::to_string(ms);
    std::ostringstream text;
    // The width applies only to the next value written, the milliseconds, so 7 appears as ".007".
    text << std::put_time(&utc, "%Y-%m-%dT%H:%M:%S") << '.' << std::setw(3) << std::setfill('0')
         << ms - seconds * 1000 << 'Z';
    return text.str();
}

/// A stored date as ISO-8601 text; one outside the save date range (which the game reads as
/// the time of loading) as its number with a note.
std::string ShownDate(const SaveJson& date) {
    try {
        const auto sinceEpoch = corvane::saves::DateFromJson(date).time_since_epoch();
        return IsoText(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    } catch (const corvane::saves::SaveDateRangeError&) {
        return date["$date"].dump() + " ms since 1970 (outside the range of a save date)";
    }
}

/// Replaces every {"$date": ms} by its ISO-8601 text.
void ShowDates(SaveJson& value) {
    // The size test leaves an object with further keys beside "$date" as it is; its children are
    // then visited like any others.
    if (value.is_object() && value.size() == 1 && value.contains("$date") &&
        value["$date"].is_number_integer()) {
        value = ShownDate(value);
        return;
    }
    if (value.is_structured()) {
        for (auto& child : value)
            ShowDates(child);
    }
}

int Dump(const std::string& file, std::ostream& out) {
    std::string text = ReadInput(file);
    if (text.empty())
        throw ToolError(file + " is empty, not a save file");
    corvane::saves::SavePacker packer;
    SaveJson document;
    try {
        document = packer.UnpackQuietly(Bytes(text.begin(), text.end()));
    } catch (const corvane::saves::SaveError& e) {
        throw ToolError(file +
                        " is not a save file: it neither decrypts with this build's save key "
                        "nor reads as UTF-16 JSON text\n  details: " +
                        e.what());
    }
    ShowDates(document);
    // Bytes that are not valid UTF-8 are printed as the replacement character, where the default
    // handler would throw and print nothing.
    out << document.dump(2, ' ', false, SaveJson::error_handler_t::replace) << '\n';
    return 0;
}

SaveJson ParseDocument(const std::string& file) {
    SaveJson document;
    try {
        document = corvane::saves::ParseSaveText(ReadInput(file));
    } catch (const corvane::saves::SaveError& e) {
        throw ToolError(file + ": " + e.what());
    }
    // On a document that is not an object, find returns end(), so no separate type test is needed.
    // A document without a header or a save date passes through unchanged.
    auto header = document.find("header");
    if (header != document.end() && header->is_object() && header->contains("saveDate")) {
        // Reading the date and writing it back brings both accepted spellings, a number or
        // ISO-8601 text, to one stored form. A bad date is reported here with the name of its
        // field.
        try {
            (*header)["saveDate"] =
                corvane::saves::DateToJson(corvane::saves::DateFromJson((*header)["saveDate"]));
        } catch (const std::exception& e) {
            throw ToolError(file + ": header.saveDate: " + e.what());
        }
    }
    return document;
}

int Pack(const std::string& input, const std::string& output, std::ostream& out) {
    SaveJson document = ParseDocument(input);
    corvane::saves::SavePacker packer;
    Bytes bytes;
    try {
        bytes = packer.Pack(document);
    } catch (const std::exception& e) {
        throw ToolError(input + " cannot be stored as a save: " + e.what());
    }
    // Writing starts only after packing has succeeded, so a document that cannot be packed leaves
    // an existing output file untouched.
    try {
        engine::WriteFileAtomic(
            output, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const engine::FileError& e) {
        throw ToolError(e.what());
    }
    out << "Wrote " << bytes.size() << " bytes to " << output << '\n';
    return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // Both the command and the exact number of words must match; anything else prints the
        // usage and returns 2.
        if (args.size() == 2 && args[0] == "dump")
            return Dump(args[1], out);
        if (args.size() == 3 && args[0] == "pack")
            return Pack(args[1], args[2], out);
        err << kUsage;
        return 2;
    } catch (const ToolError& e) {
        err << "bowhold save: " << e.what() << '\n';
        return 2;
    } catch (const engine::FileError& e) {
        err << "bowhold save: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace app
