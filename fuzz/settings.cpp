// A settings asset, read as each settings type the program ships and as one type that has a
// field of every kind the loader supports.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/ResourceError.h"
#include "framework/corvane/configs/CacheSettings.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "framework/corvane/saves/SerializationVersion.h"
#include "fuzz/ResourceTarget.h"

namespace {

enum class Mode { Off, On };

// Used both as a list element and as a direct member of EveryKind, so one Describe covers nested
// objects in both positions.
struct Part {
    std::string name;
    int count = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("name", &Part::name);
        f.Field("count", &Part::count);
    }
};

// The defaults give each field a defined value before loading, whatever the input leaves out.
struct EveryKind {
    bool flag = false;
    int number = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Mode mode = Mode::Off;
    engine::Vec2 size{};
    engine::Vec3 position{};
    engine::Vec4 colour{};
    engine::Quat rotation{};
    std::vector<int> numbers;
    std::vector<Part> parts;
    Part main;
    template <typename F>
    static void Describe(F& f) {
        f.Field("flag", &EveryKind::flag);
        f.Field("number", &EveryKind::number);
        f.Field("big", &EveryKind::big);
        f.Field("ratio", &EveryKind::ratio);
        f.Field("precise", &EveryKind::precise);
        f.Field("text", &EveryKind::text);
        f.Field("mode", &EveryKind::mode);
        f.Field("size", &EveryKind::size);
        f.Field("position", &EveryKind::position);
        f.Field("colour", &EveryKind::colour);
        f.Field("rotation", &EveryKind::rotation);
        f.Field("numbers", &EveryKind::numbers);
        f.Field("parts", &EveryKind::parts);
        f.Field("main", &EveryKind::main);
    }
};

// Reads the placed bytes as a T. The result is discarded, because only the act of reading matters
// here.
template <typename T>
void Read() {
    // Each call loads the same path as a different type, and the next input reuses that path too.
    // Without an empty cache, an earlier load could stand in for reading the current bytes.
    engine::Resources::ClearCache();
    fuzz::Parses<engine::ResourceError>(
        [] { (void)engine::Resources::LoadSettings<T>("Settings/Fuzz"); });
}

}  // namespace

// The input is placed once and then read by five types in turn, so one input exercises each of
// them. libFuzzer expects 0 for an input that ran normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PlaceResource("Settings/Fuzz", {data, size});
    Read<EveryKind>();
    Read<corvane::configs::CacheSettings>();
    Read<corvane::saves::SerializationVersion>();
    Read<corvane::configs::WalletDefaults>();
    Read<corvane::configs::GeneralInterstitialConfig>();
    return 0;
}
