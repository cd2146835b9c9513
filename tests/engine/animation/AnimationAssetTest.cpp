/*
 * Writes small JSON clips and graphs into the fixture's temporary resources root and loads them
 * back through AnimationClip::Load and AnimatorGraph::Load. Good assets are checked for sampling,
 * event order and sharing. Bad ones come from tables of text and expected message, which run
 * through one helper that wants a ResourceError. The last test ties the two loaders together: a
 * graph loads its clips with itself, so a missing clip fails the whole graph, and that failure
 * must not stay in the cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimationFixtures.h"
#include "engine/animation/AnimationClip.h"
#include "engine/resources/ResourceError.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorGraph;

class AnimationAssetTest : public animtest::AnimationTest {
protected:
    struct Case {
        // A fragment of the message, searched for with find, so a case pins the field and problem
        // but not the full wording.
        const char* text;
        const char* expected;
    };
    /// Writes the case's text at `path` and expects `load` to refuse it naming file and problem.
    template <typename Load>
    void ExpectRejected(const std::string& path, const Case& c, Load load) {
        SCOPED_TRACE(c.text);
        Write(path, c.text);
        try {
            load(path);
            // Reached only when the load did not throw. ADD_FAILURE is not fatal, so the remaining
            // cases of the table still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(path + ".json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
};

TEST_F(AnimationAssetTest, ClipCurvesInterpolateAndHoldOutsideTheirKeys) {
    Write("Clip", R"({"length": 2, "curves": [
        {"path": "a", "property": "position", "keys": [[0.5, 0, 0, 0], [1.5, 2, 4, -2]]},
        {"path": "a", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]}],
        "events": [{"time": 1.5, "name": "B"}, {"time": 0.25, "name": "A"}]})");
    auto clip = AnimationClip::Load("Clip");
    // A second load of the same path must give back the same object, so this compares the returned
    // pointers and not the clips' contents.
    EXPECT_EQ(clip, AnimationClip::Load("Clip")) << "loaded once and shared";
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_FALSE(clip->Loop());
    const auto& position = clip->Curves()[0];
    // The keys lie at 0.5 s and 1.5 s. Time 0 comes before the first key and holds its value, 1.0
    // is half way and gives (1, 2, -1), and 2.0 lies after the last key and holds (2, 4, -2).
    struct Case {
        float time;
        engine::Vec3 expected;
    } cases[] = {{0.0f, {0, 0, 0}}, {1.0f, {1, 2, -1}}, {1.5f, {2, 4, -2}}, {2.0f, {2, 4, -2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(glm::distance(position.SampleValue(c.time), c.expected), 0.0f, 1e-5f);
    }
    // The keys turn from 0 to 90 degrees about y over 2 s, so 1 s is half way, at 45.
    engine::Vec3 half = engine::ToEulerDeg(clip->Curves()[1].SampleRotation(1.0f));
    EXPECT_NEAR(half.y, 45.0f, 1e-3f) << "rotations turn by slerp";
    // A fatal check, because the next line indexes into the list.
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].name, "A") << "events sorted by time";
}

TEST_F(AnimationAssetTest, BadAssetsNameTheFileAndField) {
    // The graph cases below refer to this clip. It must load, or they would fail over the clip and
    // not over the field they are about.
    Write("Good", R"({"length": 1, "curves": []})");
    Case clips[] = {
        {R"({"loop": true})", "field 'length': missing"},
        {R"({"length": 0})", "field 'length': a clip's length is more than 0"},
        {R"({"length": 1, "curves": [{"path": "a", "property": "colour", "keys": [[0,0,0,0]]}]})",
         "field 'curves[0].property': 'colour' is not a curve property"},
        {R"({"length": 1, "curves": [{"path": "a", "property": "scale", "keys": [[0, 1, 1]]}]})",
         "field 'curves[0].keys[0]': a key is [time, x, y, z]"},
        {R"({"length": 1, "curves": [{"path": "a", "property": "scale",
             "keys": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}]})",
         "field 'curves[0].keys[1]': keys must be in time order"},
        {R"({"length": 1, "events": [{"time": 1.5, "name": "Late"}]})",
         "field 'events[0].time': time 1.5"},
        {R"({"length": 1, "curves": [{"path": "a", "property": "scale", "keys": []}]})",
         "field 'curves[0].keys': a curve needs at least one key"},
        {R"({"length": "long"})", "field 'length'"},
    };
    // The loop variable must stay a reference: its address minus the array's start is the case's
    // index, which gives each case a file of its own, such as Bad0 and Bad1. A copy would make
    // that subtraction meaningless.
    for (const Case& c : clips)
        ExpectRejected("Bad" + std::to_string(&c - clips), c, AnimationClip::Load);
    // A hundred open brackets pass the limit of 64 levels. The string is a named local declared
    // before the table because its case keeps just the c_str() pointer.
    const std::string tooDeep(100, '[');
    Case graphs[] = {
        {R"({"layers": []})", "field 'layers': an animator graph needs at least one layer"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Good"}],
             "defaultState": "B"}]})",
         "field 'layers[0].defaultState': no state named 'B'"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Good"},
             {"name": "A", "clip": "Good"}]}]})",
         "field 'layers[0].states[1].name': state 'A' appears twice"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Missing"}]}]})",
         "field 'layers[0].states[0].clip': the clip cannot be loaded: Resource not found"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "blend": {
             "parameter": "Height", "motions": [{"threshold": 0, "clip": "Good"}]}}]}]})",
         "field 'layers[0].states[0].blend.parameter': no parameter named 'Height'"},
        {R"({"parameters": {"F": 0}, "layers": [{"name": "Base", "states": [
             {"name": "A", "clip": "Good", "blend": {"parameter": "F", "motions": []}}]}]})",
         "either a \"clip\" or a \"blend\""},
        {R"({"layers": [{"name": "Base", "weight": 2, "states": [{"name": "A", "clip": "Good"}]}]})",
         "field 'layers[0].weight': a layer weight lies within 0 to 1"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Good",
             "timeParameter": "Force"}]}]})",
         "field 'layers[0].states[0].timeParameter': no parameter named 'Force'"},
        {tooDeep.c_str(), "nested deeper than 64 levels"},
    };
    for (const Case& c : graphs)
        ExpectRejected("Graph" + std::to_string(&c - graphs), c, AnimatorGraph::Load);
}

TEST_F(AnimationAssetTest, AGraphWithABadClipIsNotCachedAndLoadsOnceFixed) {
    // Clip "C" does not exist yet, so the first load has to throw.
    Write("Graph", R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "C"}]}]})");
    EXPECT_THROW(AnimatorGraph::Load("Graph"), engine::ResourceError);
    Write("C", R"({"length": 1})");
    // Succeeds only if the graph is read again after the failed attempt. Clip "C" has no curves or
    // events, which shows that both may be left out.
    auto graph = AnimatorGraph::Load("Graph");
    // The clip's JSON holds no name, so the name comes from the path it was loaded by.
    EXPECT_EQ(graph->Layers()[0].states[0].clip->Name(), "C");
    EXPECT_EQ(graph, AnimatorGraph::Load("Graph"));
}

}  // namespace
