// prefs.json in the data folder. Opening never throws (an unreadable file is moved aside),
// and the store keeps working: a value set after opening is read back by the next open.
#include "engine/prefs/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path file = fuzz::WriteScratch("prefs.json", {data, size});
    fuzz::Parses<>([&] {
        engine::Preferences opened(file);
        opened.SetInt("fuzz.written", 7);
        engine::Preferences reopened(file);
        fuzz::Check(reopened.GetInt("fuzz.written") == 7, "a written value is read back");
    });
    return 0;
}
