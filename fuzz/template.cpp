// A template file: parsed, component types looked up, and built into a world.
#include "fuzz/ResourceTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PlaceResource("Templates/Fuzz", {data, size});
    fuzz::LoadAndBuild([] { return engine::Resources::LoadTemplate("Templates/Fuzz"); });
    return 0;
}
