/*
 * Measures turning an already parsed object template into live objects, including resolving
 * references between them. A JSON tree is built in memory and parsed once, then every iteration
 * instantiates it into the same world. Each tree is destroyed with the timer paused, so the world
 * does not grow from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace {

// The names given in `Describe` are the keys used under "fields" in the JSON below, so the two
// must be changed together.
struct Health : engine::Component {
    float maxHealth = 10.0f;
    engine::Handle<engine::Transform> anchor;
    template <typename F>
    static void Describe(F& f) {
        f.Field("maxHealth", &Health::maxHealth);
        f.Field("anchor", &Health::anchor);
    }
};

// A root with 199 descendants (19 groups of 9 leaves and 9 leaves of its own), every object with
// a component referring to the root.
nlohmann::json TwoHundredObjects() {
    // The double braces around "ref" make an object, {"ref": "root"}; single braces would give an
    // array of two strings.
    auto object = [](const std::string& name) {
        return nlohmann::json{{"name", name},
                              {"position", {1, 2, 3}},
                              {"components",
                               {{{"type", "Bench.Health"},
                                 {"fields", {{"maxHealth", 5}, {"anchor", {{"ref", "root"}}}}}}}}};
    };
    nlohmann::json root = object("root");
    // The target of every "ref" above. Names such as "leaf" repeat, but this id occurs once.
    root["id"] = "root";
    root["children"] = nlohmann::json::array();
    // 1 root + 19 groups × (1 + 9 leaves) + 9 leaves = 200 objects.
    for (int i = 0; i < 19; ++i) {
        nlohmann::json group = object("group" + std::to_string(i));
        group["children"] = nlohmann::json::array();
        for (int j = 0; j < 9; ++j)
            group["children"].push_back(object("leaf"));
        // `push_back` copies the group, so its leaves must be in place by now.
        root["children"].push_back(group);
    }
    for (int j = 0; j < 9; ++j)
        root["children"].push_back(object("leaf"));
    return root;
}

// Instantiating (and then destroying) a parsed 200-object template with references.
void BM_InstantiateTemplate(benchmark::State& state) {
    // Ties the component to the type name written in the JSON, ahead of parsing and instantiating.
    engine::ComponentRegistry::Global().Register<Health>("Bench.Health");
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(options));
    auto parsed = engine::Template::FromObject(TwoHundredObjects(), "bench");
    for (auto _ : state) {
        engine::GameObject* root = parsed->Instantiate(engine.GetWorld());
        state.PauseTiming();
        engine.GetWorld().DestroyImmediate(root);
        engine.Advance(0.016);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(parsed->ObjectCount());
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace
