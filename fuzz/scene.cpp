// A scene file: parsed, component types looked up, and its roots built into a world.
#include "fuzz/ResourceTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PlaceResource("Scenes/Fuzz", {data, size});
    fuzz::LoadAndBuild([] { return engine::Resources::LoadScene("Fuzz"); });
    return 0;
}
