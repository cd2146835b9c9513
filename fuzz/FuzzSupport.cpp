/*
 * Holds the non-template helpers of the fuzz targets: reporting failures, recognizing known
 * faults, and writing inputs to disk. Unexpected and Check both print to stderr and abort, which
 * is how a target signals a finding. The scratch folder, the log silencing and the list of known
 * texts are each set up once, on first use.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace fuzz {
namespace {

// Only meaningful inside a catch handler; elsewhere there is no current exception and the answer
// is "unknown".
std::string CurrentExceptionType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr)
        return "unknown";
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name != nullptr ? name : type->name();
    // The demangler allocates with malloc, so the name is freed here, after it was copied. Freeing
    // null is harmless when demangling failed.
    std::free(name);
    return readable;
}

/// Owns the scratch folder; removes it when the process ends.
struct Scratch {
    std::filesystem::path folder;
    Scratch() {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bowhold-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern holds the real folder name
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("bowhold fuzz: cannot make a scratch folder");
            std::abort();
        }
        folder = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

void QuietLog() {
    static const bool quiet = [] {
        engine::Log::ClearSinks();
        return true;
    }();
    (void)quiet;
}

void Unexpected(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "==fuzz== escaped exception %s: %s\n", CurrentExceptionType().c_str(),
                     e.what());
    } catch (...) {
        std::fprintf(stderr, "==fuzz== escaped exception %s\n", CurrentExceptionType().c_str());
    }
    std::abort();
}

bool Known(const std::exception_ptr& error) {
    static const std::vector<std::string> known = [] {
        std::vector<std::string> texts;
        const char* list = std::getenv("BOWHOLD_FUZZ_KNOWN");
        std::string_view rest = list != nullptr ? list : "";
        while (!rest.empty()) {
            size_t bar = rest.find('|');
            // Empty pieces are dropped because an empty text would match every message. For "a||b"
            // the bar is found at 1, giving "a", then at 0, adding nothing, and the last piece "b"
            // has no bar and uses up the rest.
            if (bar != 0)
                texts.emplace_back(rest.substr(0, bar));
            rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
        }
        return texts;
    }();
    if (known.empty())
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::string_view message = e.what();
        for (const std::string& text : known) {
            if (message.find(text) != std::string_view::npos)
                return true;
        }
    } catch (...) {
    }
    return false;
}

void Check(bool condition, std::string_view what) {
    if (condition)
        return;
    std::fprintf(stderr, "==fuzz== broken promise: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    std::abort();
}

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.folder;
}

std::filesystem::path WriteScratch(const std::string& name, std::span<const uint8_t> bytes) {
    std::filesystem::path path = ScratchFolder() / name;
    // The name may contain folders, such as "Templates/Fuzz.json".
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches write errors that show up only
    // then.
    out.close();
    Check(static_cast<bool>(out), "the scratch file could be written");
    return path;
}

}  // namespace fuzz
