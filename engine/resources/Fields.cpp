/*
 * Turns JSON values into C++ values, and turns each mismatch into a `ResourceError` that names
 * where the value sits. A `JsonView` pairs a value with the path that led to it; `Element` and
 * `Member` extend that path as a reader descends. The `Read` overloads check the JSON type before
 * converting and report through `Fail`, which builds a `Place` and throws. References are only
 * looked up here: `ReadRef` yields a slot number, and `FailRef` reports a target of the wrong kind
 * once objects exist.
 */
#include "engine/resources/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"

namespace engine::detail {

namespace {

std::string Found(const nlohmann::json& j) {
    return std::string(" (found ") + j.type_name() + ")";
}

std::string MemberPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Limits(int64_t min, int64_t max) {
    return "out of range (" + std::to_string(min) + ".." + std::to_string(max) + "), got ";
}

}  // namespace

// The parser stores non-negative integers as unsigned, negative ones as signed and anything with a
// fraction or exponent as floating point, so each form gets its own range check before conversion.
int64_t ReadInteger(const JsonView& v, int64_t min, int64_t max) {
    const nlohmann::json& j = v.Json();
    // Must come before `is_number_integer`, which is also true for unsigned values. Only `max` is
    // compared because callers pass a type's own minimum, which is never above zero.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (std::cmp_greater(u, max))
            v.Fail(Limits(min, max) + std::to_string(u));
        return static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (i < min || i > max)
            v.Fail(Limits(min, max) + std::to_string(i));
        return i;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 is accepted as 3, while 3.5 drops to the "expected an integer" failure below.
        if (d == std::trunc(d)) {
            // `WholeFitsIn` has to be tested first: the casts after it are undefined for a double
            // outside the int64 range, such as 1e300.
            if (!WholeFitsIn<int64_t>(d) || static_cast<int64_t>(d) < min ||
                static_cast<int64_t>(d) > max) {
                v.Fail(Limits(min, max) + NumberText(d));
            }
            return static_cast<int64_t>(d);
        }
    }
    v.Fail("expected an integer" + Found(j));
}

namespace {

// Checks the range before narrowing, because converting a double beyond the float range is
// undefined: 1e39 fails here. The caller must already know that the value is a number.
float ToFloat(const JsonView& v) {
    const double d = v.Json().get<double>();
    if (std::abs(d) > std::numeric_limits<float>::max())
        v.Fail("out of range for a float, got " + NumberText(d));
    return static_cast<float>(d);
}

// `out` must point to N consecutive floats. Array length and element types are checked before the
// first write, but a float range failure at a later element leaves the earlier ones written.
template <int N>
void ReadNumbers(const JsonView& v, float* out) {
    const nlohmann::json& j = v.Json();
    bool ok = j.is_array() && j.size() == N;
    for (size_t i = 0; ok && i < N; ++i)
        ok = j[i].is_number();
    if (!ok)
        v.Fail("expected an array of " + std::to_string(N) + " numbers" + Found(j));
    for (size_t i = 0; i < N; ++i)
        out[i] = ToFloat(v.Element(i));
}

}  // namespace

// Keeps pointers to `json` and `context`, so both must outlive the view and the views derived from
// it.
JsonView::JsonView(const nlohmann::json& json, const ReadContext& context, std::string path)
    : json_(&json), context_(&context), path_(std::move(path)) {}

bool JsonView::IsNull() const {
    return json_->is_null();
}

size_t JsonView::Size() const {
    if (!json_->is_array())
        Fail("expected an array" + Found(*json_));
    return json_->size();
}

// Does no bounds check: `index` must be below `Size()`.
JsonView JsonView::Element(size_t index) const {
    return JsonView((*json_)[index], *context_, path_ + "[" + std::to_string(index) + "]");
}

// A key whose value is null counts as present and gives a view, unlike an absent key.
std::optional<JsonView> JsonView::Member(std::string_view key) const {
    if (!json_->is_object())
        Fail("expected an object" + Found(*json_));
    auto it = json_->find(key);
    if (it == json_->end())
        return std::nullopt;
    return JsonView(*it, *context_, MemberPath(path_, key));
}

// The order is that of nlohmann::json's default object type, which sorts keys by name.
std::vector<std::string> JsonView::Keys() const {
    if (!json_->is_object())
        Fail("expected an object" + Found(*json_));
    std::vector<std::string> keys;
    for (const auto& item : json_->items())
        keys.push_back(item.key());
    return keys;
}

// Copies the strings, so the `Place` stays valid after the view, its context and the document are
// gone.
Place JsonView::At() const {
    return Place{context_->file, context_->where, path_};
}

Place JsonView::At(std::string_view key) const {
    return Place{context_->file, context_->where, MemberPath(path_, key)};
}

std::string JsonView::Where() const {
    return At().Text();
}

void JsonView::Fail(std::string_view what) const {
    At().Fail(what);
}

std::string Place::Text() const {
    if (file.empty() && where.empty())
        return path;
    std::string out = file;
    if (!where.empty())
        out += ": " + where;
    // The separator depends on whether a part was named: "a.json: field 'hp'" without one,
    // "a.json: object 'Gate', field 'hp'" with one.
    if (!path.empty())
        out += (where.empty() ? ": field '" : ", field '") + path + "'";
    return out;
}

void Place::Fail(std::string_view what) const {
    throw ResourceError(Text() + ": " + std::string(what));
}

void JsonView::WarnUnknownKeys(std::span<const std::string> known) const {
    if (!json_->is_object())
        Fail("expected an object" + Found(*json_));
    for (const auto& [key, value] : json_->items()) {
        if (std::find(known.begin(), known.end(), key) != known.end())
            continue;
        Log::Warning(At(key).Text() + ": unknown field ignored");
    }
}

void Read(const JsonView& v, bool& out) {
    if (!v.Json().is_boolean())
        v.Fail("expected true or false" + Found(v.Json()));
    out = v.Json().get<bool>();
}

void Read(const JsonView& v, float& out) {
    if (!v.Json().is_number())
        v.Fail("expected a number" + Found(v.Json()));
    out = ToFloat(v);
}

void Read(const JsonView& v, double& out) {
    if (!v.Json().is_number())
        v.Fail("expected a number" + Found(v.Json()));
    out = v.Json().get<double>();
}

void Read(const JsonView& v, std::string& out) {
    if (!v.Json().is_string())
        v.Fail("expected a string" + Found(v.Json()));
    out = v.Json().get<std::string>();
}

void Read(const JsonView& v, Vec2& out) {
    ReadNumbers<2>(v, &out.x);
}
void Read(const JsonView& v, Vec3& out) {
    ReadNumbers<3>(v, &out.x);
}
void Read(const JsonView& v, Vec4& out) {
    ReadNumbers<4>(v, &out.x);
}

// The array length picks the form: three numbers are euler degrees, four are quaternion
// components.
void Read(const JsonView& v, Quat& out) {
    const nlohmann::json& j = v.Json();
    if (j.is_array() && j.size() == 3) {
        Vec3 degrees;
        ReadNumbers<3>(v, &degrees.x);
        out = EulerDeg(degrees);
        return;
    }
    if (!j.is_array() || j.size() != 4) {
        v.Fail("expected [x, y, z, w] or euler degrees [x, y, z]" + Found(j));
    }
    Vec4 xyzw;
    ReadNumbers<4>(v, &xyzw.x);
    // The constructor takes w first, whereas the JSON array holds it last.
    out = Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
}

// `names` and `values` run in parallel, and the first matching name wins. An integer is checked
// only against [min, max], not against `values`. With no names, a string also goes to
// `ReadInteger` and fails there as a non-integer.
int64_t ReadEnum(const JsonView& v, std::span<const std::string_view> names,
                 std::span<const int64_t> values, int64_t min, int64_t max) {
    if (!v.Json().is_string() || names.empty())
        return ReadInteger(v, min, max);
    const auto& name = v.Json().get_ref<const std::string&>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return values[i];
    }
    std::string choices;
    for (std::string_view n : names)
        choices += (choices.empty() ? "" : ", ") + std::string(n);
    v.Fail("unknown value '" + name + "' (expected one of " + choices + ")");
}

// Null is accepted even where no ids exist and gives slot -1, which `Compile` turns into a handle
// reset. Anything else needs the id table, and the id must be in it.
RefSite ReadRef(const JsonView& v) {
    const nlohmann::json& j = v.Json();
    if (j.is_null())
        return RefSite{v.Where(), {}, -1};
    if (v.Context().ids == nullptr)
        v.Fail("references are only allowed in templates");
    // Exactly one key is allowed, so an object with "ref" plus another member is refused. `end()`
    // stands for every wrong shape.
    auto it = j.is_object() && j.size() == 1 ? j.find("ref") : j.end();
    if (it == j.end() || !it->is_string())
        v.Fail("expected {\"ref\": \"<id>\"} or null" + Found(j));
    const auto& id = it->get_ref<const std::string&>();
    auto found = v.Context().ids->find(id);
    if (found == v.Context().ids->end())
        v.Fail("reference to unknown id '" + id + "'");
    return RefSite{v.Where(), id, found->second};
}

// Tells two cases apart: the id named a whole object that lacks the wanted component, or it named
// something else whose actual type does not match.
void FailRef(const RefSite& site, const Object& target, const std::type_info& expected) {
    std::string wanted = ComponentRegistry::TypeName(expected);
    if (dynamic_cast<const GameObject*>(&target) != nullptr) {
        throw ResourceError(site.where + ": object '" + site.id + "' has no " + wanted);
    }
    throw ResourceError(site.where + ": '" + site.id + "' is a " +
                        ComponentRegistry::TypeName(typeid(target)) + ", not a " + wanted);
}

}  // namespace engine::detail
