// A config text (shipped, remote or cached): its "_meta" part split off, then the rest read
// as every property of every config class of the program.
#include <memory>
#include <vector>

#include "app/Program.h"
#include "engine/di/Container.h"
#include "framework/corvane/configs/AutoConfigurable.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/MetaExtractor.h"
#include "fuzz/FuzzSupport.h"

using namespace corvane::configs;

namespace {

struct Targets {
    engine::Container container;
    std::vector<Configurable> configurables;
    Parser parser;

    Targets() {
        app::RegisterProgram();
        for (const auto& entry : AutoConfigurableRegistry::Program().Entries())
            configurables.push_back(entry.createAndBind(container));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static Targets targets;
    Config config;
    const MetaExtractor extractor;
    if (!fuzz::Parses<ConfigParseError>(
            [&] { config = extractor.SplitConfig(fuzz::Text(data, size)); }))
        return 0;
    for (const Configurable& target : targets.configurables) {
        for (const PropertyInfo& property : *target.properties) {
            if (!property.Assign)
                continue;
            fuzz::Parses<ConfigParseError>(
                [&] { property.Assign(target.object.get(), targets.parser, config.value); });
        }
    }
    return 0;
}
