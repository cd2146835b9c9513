/*
 * Feeds broken settings, templates and scenes to the resource loader and checks that each fails
 * with a message naming the file and the cause. Two small described types, a plain record and a
 * component, supply the fields and their rules. The main test writes one file per table row, loads
 * it through the matching entry point and checks the message and the world's object count. A
 * second test holds values right at the limits, to show that the rules do not reject too much.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "ResourceFixtures.h"
#include "engine/resources/Template.h"

namespace {

using engine::Resources;

// A settings record whose members carry the defaults used for fields the file leaves out. Describe
// ties each JSON name to a member and, where needed, to a rule for its value.
struct Spawn {
    int waves = 1;
    float delay = 1.0f;
    std::string area = "Meadow";
    int first = 1;
    std::vector<int> counts;
    template <typename F>
    static void Describe(F& f) {
        f.Field("waves", &Spawn::waves, engine::AtLeast{1});
        f.Field("delay", &Spawn::delay, engine::NonNegative{});
        f.Field("area", &Spawn::area, engine::SafeId{});
        f.Field("first", &Spawn::first);
        // On a list the rule applies to each element, and the error names the position, as in
        // 'counts[1]'.
        f.Field("counts", &Spawn::counts, engine::NonNegative{});
        // A rule across two fields, so it needs the whole record: `first` must lie in 1..waves. It
        // also covers defaults: a file with only "first": 0 fails against the default of one wave,
        // as "outside 1..1".
        f.Check("first", [](const Spawn& s) { return engine::OneBasedIndex(s.first, s.waves); });
    }
};

// A component with the same kind of description, so field rules are also tested on the way through
// a template.
struct Gauge : engine::Component {
    int segments = 4;
    std::string label = "gauge";
    template <typename F>
    static void Describe(F& f) {
        f.Field("segments", &Gauge::segments, engine::InRange{1, 16});
        f.Field("label", &Gauge::label, engine::SafeId{});
    }
};

// Gives `depth` opening and then `depth` closing brackets, for example "[[]]" for 2.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

/// A template whose objects nest `depth` deep through "children" (two levels each).
std::string DeepTemplate(int depth) {
    // Starts from one object and wraps it in an object and an array each time, so a depth of 40
    // gives 2 * 40 + 1 = 81 levels, well past the limit of 64.
    std::string text = R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i)
        text = R"({"name": "N", "children": [)" + text + "]}";
    return text;
}

// `fields` is pasted in as raw JSON, so callers pass a complete object, braces included.
std::string GaugeTemplate(const std::string& fields) {
    return R"({"name": "G", "components": [{"type": "Test.Gauge", "fields": )" + fields + "}]}";
}

/// Resource files written into a fresh root for each test.
class ResourceBadInputTest : public enginetest::ResourceTest {
protected:
    // Registers the component under the type name that the templates use, then points the loader
    // at an emptied root. `root_` has its value by then, because members are initialised before
    // the constructor body runs.
    ResourceBadInputTest() {
        engine::ComponentRegistry::Global().Register<Gauge>("Test.Gauge");
        std::filesystem::remove_all(root_);
        Resources::SetRoot(root_.string());
    }
    ~ResourceBadInputTest() override { std::filesystem::remove_all(root_); }

    // Takes the resource path without its extension, as the loader does, and creates the folders
    // on the way. The stream is a temporary, so the file is closed and complete when the call
    // returns.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / (path + ".json"), std::ios::binary) << text;
    }

    // The process id keeps test programs running side by side apart. Tests within one process
    // share the folder, so it is cleared before and after each.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("bowhold-resources-" + std::to_string(::getpid()));
};

// Every bad document is a ResourceError naming the file (and the field, for a bad value);
// nothing escapes as a library error and nothing half-built stays in the world.
TEST_F(ResourceBadInputTest, BadDocumentsAreResourceErrorsNamingTheFileAndField) {
    const std::function<void(const std::string&)> settings = [](const std::string& path) {
        Resources::LoadSettings<Spawn>(path);
    };
    // Instantiates as well as loads, so an error from either step is caught and a half-built
    // object would show up in the world.
    const std::function<void(const std::string&)> object = [this](const std::string& path) {
        Resources::LoadTemplate(path)->Instantiate(world);
    };
    const std::function<void(const std::string&)> scene = [](const std::string& path) {
        // LoadScene expects the name below "Scenes/", so the folder is cut off the path here.
        Resources::LoadScene(path.substr(std::string("Scenes/").size()));
    };
    struct Case {
        const char* name;
        // Points at one of the three loaders above; the loop compares this address to choose the
        // folder for the file.
        const std::function<void(const std::string&)>* load;
        std::string text;
        std::string message;
    };
    // Nested(64) sits inside an object and so makes 65 levels, one too many. The comment with a
    // single quote mark checks that the depth count skips comments: taken as the start of a
    // string, the quote would hide the brackets after it. Forms such as 1e10 are accepted as
    // integers by type and fail only on their range.
    const Case cases[] = {
        {"number beyond double in settings", &settings, R"({"delay": 1e400})",
         "malformed JSON: [json.exception.out_of_range.406] number overflow "
         "parsing '1e400'"},
        {"number beyond double in a template", &object, GaugeTemplate(R"({"segments": -1e400})"),
         "malformed JSON: [json.exception.out_of_range.406]"},
        {"number beyond double in a scene", &scene, R"({"objects": [{"layer": 1e999}]})",
         "malformed JSON: [json.exception.out_of_range.406]"},
        {"deep settings", &settings, R"({"counts": )" + Nested(64) + "}",
         "nested deeper than 64 levels at byte "},
        {"deep template", &object, DeepTemplate(40), "nested deeper than 64 levels"},
        {"deep template behind a quote in a comment", &object, "// 5\" wide\n" + DeepTemplate(40),
         "nested deeper than 64 levels"},
        {"deep scene", &scene, R"({"objects": [)" + DeepTemplate(40) + "]}",
         "nested deeper than 64 levels"},
        {"integer beyond int", &settings, R"({"waves": 1e10})",
         "field 'waves': out of range (-2147483648..2147483647), got 1e+10"},
        {"number beyond float", &settings, R"({"delay": 1e39})",
         "field 'delay': out of range for a float, got 1e+39"},
        {"below the minimum", &settings, R"({"waves": 0})",
         "field 'waves': must be at least 1, got 0"},
        {"negative", &settings, R"({"delay": -2})", "field 'delay': must not be negative, got -2"},
        {"id '..'", &settings, R"({"area": ".."})", "field 'area': '..' is not a valid id"},
        {"negative list element", &settings, R"({"counts": [1, -3]})",
         "field 'counts[1]': must not be negative, got -3"},
        {"record check", &settings, R"({"waves": 2, "first": 3})",
         "field 'first': position 3 is outside 1..2"},
        {"record check on defaults", &settings, R"({"first": 0})",
         "field 'first': position 0 is outside 1..1"},
        {"component field out of its range", &object, GaugeTemplate(R"({"segments": 20})"),
         "object 'G', component 'Test.Gauge', field 'segments': must be "
         "within 1..16, got 20"},
        {"component id '.'", &object, GaugeTemplate(R"({"label": "."})"),
         "component 'Test.Gauge', field 'label': '.' is not a valid id"},
        {"component integer beyond int", &object, GaugeTemplate(R"({"segments": -3e9})"),
         "field 'segments': out of range (-2147483648..2147483647), got -3e+09"},
        {"object layer beyond int", &object, R"({"name": "L", "layer": 4294967296})",
         "object 'L', field 'layer': out of range (-2147483648..2147483647), got 4294967296"},
    };
    // One object that has nothing to do with the loads. The count must stay at 1 after each case,
    // so a failed load may neither leave objects behind nor remove existing ones.
    world.CreateObject("bystander");
    int index = 0;
    for (const Case& c : cases) {
        const std::string folder =
            c.load == &settings ? "Settings" : (c.load == &object ? "Templates" : "Scenes");
        // The running number gives each case its own file, so the path in the message can only
        // refer to this one.
        const std::string path = folder + "/Case" + std::to_string(index++);
        Write(path, c.text);
        std::string message = ErrorOf([&] { (*c.load)(path); });
        // rfind with start position 0 matches only at the very beginning, so the message has to
        // open with the file name.
        EXPECT_EQ(message.rfind(path + ".json: ", 0), 0u) << c.name << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(world.ObjectCount(), 1u) << c.name;
    }
}

TEST_F(ResourceBadInputTest, NestingUpToTheLimitAndValidValuesLoad) {
    // The object and 63 brackets make exactly 64 levels, which is allowed. The load still fails,
    // but only because counts[0] is a list and not an integer, which proves that the depth check
    // let the document through.
    Write("Settings/Fine", R"({"counts": )" + Nested(63) + R"(, "waves": 3, "first": 3})");
    EXPECT_NE(ErrorOf([] {
                  Resources::LoadSettings<Spawn>("Settings/Fine");
              }).find("field 'counts[0]': expected an integer"),
              std::string::npos);
    // A number written as 3.0 counts as an integer because it has no fraction, `first` may equal
    // `waves`, and a dot inside an id is allowed although "." and ".." are not.
    Write("Settings/Good", R"({"waves": 3.0, "first": 3, "counts": [0, 2], "area": "a.b"})");
    auto spawn = Resources::LoadSettings<Spawn>("Settings/Good");
    EXPECT_EQ(spawn->waves, 3);
    EXPECT_EQ(spawn->counts, (std::vector<int>{0, 2}));
    Write("Templates/Gauge", GaugeTemplate(R"({"segments": 16, "label": "g1"})"));
    engine::GameObject* gauge = Resources::LoadTemplate("Templates/Gauge")->Instantiate(world);
    // The upper end of InRange{1, 16} belongs to the range, so 16 is kept while the 20 in the
    // table above is refused.
    EXPECT_EQ(gauge->GetComponent<Gauge>()->segments, 16);
}

}  // namespace
