/*
 * Builds modifier creators from JSON given inline or as the resource path of an asset. Read tells
 * the two forms apart, ReadObject looks the class name up in a table, and the matching ReadCreator
 * checks the fields and fills a new creator. An asset must hold the object itself: ReadObject
 * refuses a string, so paths cannot chain.
 */
#include "gameplay/talvo/damage/AttackModifierCreator.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "gameplay/talvo/damage/TypeMappingException.h"

namespace talvo::damage {

namespace {

using engine::detail::JsonView;
using CreatorReader = std::shared_ptr<const AttackModifierCreator> (*)(const JsonView&);

constexpr std::string_view kClassKey = "class";

template <typename T>
std::shared_ptr<const AttackModifierCreator> ReadCreator(const JsonView& v) {
    engine::Fields<T> fields(v);
    T::Describe(fields);
    std::vector<std::string> known(fields.Known().begin(), fields.Known().end());
    // The class key is not a field of T, so without this line each object would be warned about
    // the key that selected it.
    known.emplace_back(kClassKey);
    v.WarnUnknownKeys(known);
    auto creator = std::make_shared<T>();
    // Runs on a creator whose constructor has already put in its defaults, so a value set here
    // replaces the default.
    for (const auto& set : fields.TakeSetters())
        set(*creator, {});
    return creator;
}

struct CreatorClass {
    std::string_view name;
    CreatorReader read;
};

// A new creator needs a default constructor, a Describe and a row here; both the lookup and the
// lists in the error texts come from this table.
constexpr std::array<CreatorClass, 3> kCreatorClasses{{
    {"BurningModifierCreator", &ReadCreator<BurningModifierCreator>},
    {"ElectricModifierCreator", &ReadCreator<ElectricModifierCreator>},
    {"FreezingModifierCreator", &ReadCreator<FreezingModifierCreator>},
}};

std::string KnownClasses() {
    std::string text;
    for (const CreatorClass& known : kCreatorClasses)
        text.append(text.empty() ? "" : ", ").append(known.name);
    return text;
}

std::shared_ptr<const AttackModifierCreator> ReadObject(const JsonView& v) {
    if (!v.Json().is_object())
        v.Fail(
            "must be a modifier creator: an object naming its \"class\", or the resource "
            "path of one");
    std::optional<JsonView> name = v.Member(kClassKey);
    if (!name || !name->Json().is_string())
        v.At(kClassKey).Fail("a modifier creator names its class, one of: " + KnownClasses());
    const auto& text = name->Json().get_ref<const std::string&>();
    for (const CreatorClass& known : kCreatorClasses) {
        if (known.name == text)
            return known.read(v);
    }
    throw TypeMappingException(v.At(kClassKey).Text() +
                               ": Could not map AttackModifierCreator class '" + text +
                               "' to any of existing creators; use one of: " + KnownClasses());
}

/// Relative and never climbing out with "..": data names assets, not arbitrary files.
bool InsideRoot(const std::string& path) {
    const std::filesystem::path p(path);
    // The root test refuses a leading slash and, on Windows, a drive prefix too.
    if (p.empty() || p.has_root_path())
        return false;
    // Compares whole path parts: "a/../b" is refused although it ends up inside, while "a..b"
    // passes.
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

std::optional<std::string> AboveZero::operator()(float value) const {
    // NaN fails this comparison too, so it is refused together with 0 and negative values.
    if (value > 0.0f)
        return std::nullopt;
    return "must be above 0, got " + engine::detail::NumberText(value);
}

void Read(const JsonView& v, std::shared_ptr<const AttackModifierCreator>& out) {
    if (!v.Json().is_string()) {
        out = ReadObject(v);
        return;
    }
    const auto& path = v.Json().get_ref<const std::string&>();
    if (!InsideRoot(path))
        v.Fail(
            "a modifier creator asset is a resource path inside the assets folder (as "
            "\"Settings/Damage/Burning\"), got \"" +
            path + "\"");
    nlohmann::json asset;
    try {
        asset = engine::Resources::LoadJson(path);
    } catch (const engine::ResourceError& e) {
        // Reported through v, so the failure belongs to the field that holds the path and keeps
        // the loader's own text.
        v.Fail(std::string("modifier creator asset: ") + e.what());
    }
    // The asset is read under its own file name, not in the context of the document that refers to
    // it.
    engine::detail::ReadContext context{engine::Resources::FileName(path), {}, nullptr};
    out = ReadObject(JsonView(asset, context, {}));
}

}  // namespace talvo::damage
