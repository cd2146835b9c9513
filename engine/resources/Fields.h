#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/FieldTypes.h"

namespace engine {

template <typename T>
class Fields;

namespace detail {

/// Objects of a template instance being built, by reference slot.
using Refs = std::span<Object* const>;
/// Writes a value decoded once (at load) into a fresh instance, resolving references in `Refs`.
template <typename M>
using Setter = std::function<void(M&, Refs)>;

/// Where a document is read: its file (as named in messages), the part being read ("object
/// 'Castle/Gate', component 'Health'") and, in templates, the ids references may name.
struct ReadContext {
    std::string file;
    std::string where;
    const std::map<std::string, int, std::less<>>* ids = nullptr;
};

/// Where a value sits, kept for checks that run after the document is gone (per instance).
struct Place {
    std::string file;
    std::string where;
    std::string path;
    /// "file: where, field 'path'"; the bare path when neither file nor part is named.
    std::string Text() const;
    /// Throws `ResourceError` "<Text()>: <what>".
    [[noreturn]] void Fail(std::string_view what) const;
};

/// Throws `ResourceError` at `place` for the first of `checks` that `value` fails.
template <typename V, typename... Checks>
void RunChecks(const Place& place, const V& value, const Checks&... checks) {
    if (std::optional<CheckFailure> failure = FirstProblem(value, checks...)) {
        Place at = place;
        at.path += failure->suffix;
        at.Fail(failure->problem);
    }
}

/// One JSON value of a document with the path that leads to it, for error messages.
class JsonView {
public:
    JsonView(const nlohmann::json& json, const ReadContext& context, std::string path);

    const nlohmann::json& Json() const { return *json_; }
    const ReadContext& Context() const { return *context_; }
    bool IsNull() const;
    /// Element count; fails unless an array.
    size_t Size() const;
    JsonView Element(size_t index) const;
    /// Fails unless an object; empty when the key is absent.
    std::optional<JsonView> Member(std::string_view key) const;
    /// Fails unless an object; its keys in document order.
    std::vector<std::string> Keys() const;
    /// This value's place, or that of its member `key` (present or not).
    Place At() const;
    Place At(std::string_view key) const;
    /// "file: where, field 'path'"
    std::string Where() const;
    /// Throws `ResourceError` "<Where()>: <what>".
    [[noreturn]] void Fail(std::string_view what) const;
    /// Logs a warning for every key of this object not in `known` (they are ignored).
    void WarnUnknownKeys(std::span<const std::string> known) const;

private:
    const nlohmann::json* json_;
    const ReadContext* context_;
    std::string path_;
};

/// The limits of the integer type M within the int64 range.
template <typename M>
constexpr int64_t Int64Min() {
    return static_cast<int64_t>(std::numeric_limits<M>::min());
}
template <typename M>
constexpr int64_t Int64Max() {
    constexpr auto max = std::numeric_limits<M>::max();
    return std::in_range<int64_t>(max) ? static_cast<int64_t>(max)
                                       : std::numeric_limits<int64_t>::max();
}

/// A whole number within [min, max]; any other number is out of range, never converted.
int64_t ReadInteger(const JsonView& v, int64_t min, int64_t max);

void Read(const JsonView& v, bool& out);
/// Integers up to the int64 range (a number with no fraction is accepted).
template <std::integral M>
requires(!std::same_as<M, bool>) void Read(const JsonView& v, M& out) {
    out = static_cast<M>(ReadInteger(v, Int64Min<M>(), Int64Max<M>()));
}
/// Numbers within the float range.
void Read(const JsonView& v, float& out);
void Read(const JsonView& v, double& out);
void Read(const JsonView& v, std::string& out);
void Read(const JsonView& v, Vec2& out);
void Read(const JsonView& v, Vec3& out);
void Read(const JsonView& v, Vec4& out);
/// [x, y, z, w], or [x, y, z] euler degrees.
void Read(const JsonView& v, Quat& out);
/// An integer within [min, max], or a string when `names` is not empty.
int64_t ReadEnum(const JsonView& v, std::span<const std::string_view> names,
                 std::span<const int64_t> values, int64_t min, int64_t max);

/// `{"ref": "<id>"}` (slot of that id) or null (slot -1).
struct RefSite {
    std::string where;
    std::string id;
    int slot = -1;
};
RefSite ReadRef(const JsonView& v);
[[noreturn]] void FailRef(const RefSite& site, const Object& target,
                          const std::type_info& expected);

template <typename M>
concept Described = requires(Fields<M>& f) {
    M::Describe(f);
};

template <typename M>
struct IsHandle : std::false_type {};
template <typename U>
struct IsHandle<Handle<U>> : std::true_type {};

/// Values without references or nested descriptions: decoded whole and copied per instance.
template <typename M>
struct IsPlain : std::bool_constant<!Described<M>> {};
template <typename U>
struct IsPlain<Handle<U>> : std::false_type {};
template <typename E, typename A>
struct IsPlain<std::vector<E, A>> : IsPlain<E> {};
template <typename V, typename C, typename A>
struct IsPlain<std::map<std::string, V, C, A>> : IsPlain<V> {};

template <typename E>
E DecodeEnum(const JsonView& v) {
    using U = std::underlying_type_t<E>;
    std::vector<std::string_view> names;
    std::vector<int64_t> values;
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : EnumNames(E{})) {
            names.push_back(entry.name);
            values.push_back(static_cast<int64_t>(static_cast<U>(entry.value)));
        }
    }
    return static_cast<E>(static_cast<U>(ReadEnum(v, names, values, Int64Min<U>(), Int64Max<U>())));
}

template <typename M>
M Decode(const JsonView& v) {
    M value{};
    if constexpr (IsVector<M>::value) {
        const size_t count = v.Size();
        value.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            value.push_back(Decode<typename M::value_type>(v.Element(i)));
        }
    } else if constexpr (IsMap<M>::value) {
        for (std::string& key : v.Keys()) {
            auto element = Decode<typename M::mapped_type>(*v.Member(key));
            value.emplace(std::move(key), std::move(element));
        }
    } else if constexpr (std::is_enum_v<M>) {
        value = DecodeEnum<M>(v);
    } else {
        Read(v, value);
    }
    return value;
}

template <typename U>
U* Resolve(Object* target, const RefSite& site) {
    static_assert(std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>,
                  "a reference names a GameObject or a component type");
    if constexpr (std::is_same_v<U, GameObject>) {
        if (auto* object = dynamic_cast<GameObject*>(target))
            return object;
    } else if (auto* object = dynamic_cast<GameObject*>(target)) {
        if (U* found = object->GetComponent<U>())
            return found;
    } else if (auto* found = dynamic_cast<U*>(target)) {
        return found;
    }
    FailRef(site, *target, typeid(U));
}

template <typename M>
Setter<M> Compile(const JsonView& v);

template <typename M>
Setter<M> CompileStruct(const JsonView& v) {
    Fields<M> fields(v);
    M::Describe(fields);
    v.WarnUnknownKeys(fields.Known());
    return [setters = fields.TakeSetters()](M& m, Refs refs) {
        for (const auto& set : setters)
            set(m, refs);
    };
}

template <typename M>
Setter<M> CompileVector(const JsonView& v) {
    using E = typename M::value_type;
    std::vector<Setter<E>> elements;
    const size_t count = v.Size();
    for (size_t i = 0; i < count; ++i)
        elements.push_back(Compile<E>(v.Element(i)));
    return [elements = std::move(elements)](M& m, Refs refs) {
        m.clear();
        m.resize(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            elements[i](m[i], refs);
    };
}

template <typename M>
Setter<M> Compile(const JsonView& v) {
    if constexpr (IsPlain<M>::value) {
        return [value = Decode<M>(v)](M& m, Refs) { m = value; };
    } else if constexpr (IsHandle<M>::value) {
        using U = std::remove_cvref_t<decltype(*std::declval<M>())>;
        RefSite site = ReadRef(v);
        if (site.slot < 0)
            return [](M& m, Refs) { m.Reset(); };
        return [site = std::make_shared<const RefSite>(std::move(site))](M& m, Refs refs) {
            m = M(Resolve<U>(refs[static_cast<size_t>(site->slot)], *site));
        };
    } else if constexpr (IsVector<M>::value) {
        return CompileVector<M>(v);
    } else {
        static_assert(!IsMap<M>::value, "map values are plain values");
        return CompileStruct<M>(v);
    }
}

/// As `Compile`, and `checks` hold for the value: plain values are checked now, others
/// (which hold references) when they are applied.
template <typename M, typename... Checks>
Setter<M> CompileChecked(const JsonView& v, const Checks&... checks) {
    if constexpr (IsPlain<M>::value) {
        M value = Decode<M>(v);
        RunChecks(v.At(), value, checks...);
        return [value = std::move(value)](M& m, Refs) { m = value; };
    } else {
        return [set = Compile<M>(v), place = v.At(), checks...](M& m, Refs refs) {
            set(m, refs);
            RunChecks(place, m, checks...);
        };
    }
}

}  // namespace detail

/// The field list of a described type, read from a JSON object. A type describes its fields
/// once, for every reader and writer (settings, templates, configs, saves):
///
///   template <typename F>
///   static void Describe(F& f) {
///       f.Field("maxHealth", &Health::maxHealth, engine::AtLeast{1});
///       f.Field("bar", &Health::bar);
///   }
///
/// Field types: bool, integers, float, double, std::string, enums, Vec2/Vec3/Vec4 and Quat (JSON
/// arrays), std::vector of field types, std::map from std::string to plain field types (JSON
/// objects), described structs (JSON objects) and `Handle<T>` references (templates only). The
/// arguments after the member are checks (FieldChecks.h); they hold for the value read, and for
/// the default a missing key keeps. `f.Check(name, check)` adds a check of the whole record
/// (`check(record)` gives a problem or nothing), reported at field `name`. A key that names no
/// field is ignored with a warning.
template <typename T>
class Fields {
public:
    /// Built by the loaders over the JSON object being read.
    explicit Fields(const detail::JsonView& source) : source_(source) {}

    template <typename M, typename C, typename... Checks>
    requires std::is_base_of_v<C, T>
    void Field(std::string name, M C::*member, const Checks&... checks) {
        if (std::optional<detail::JsonView> value = source_.Member(name)) {
            setters_.push_back([member, set = detail::CompileChecked<M>(*value, checks...)](
                                   T& t, detail::Refs refs) { set(t.*member, refs); });
        } else if constexpr (sizeof...(Checks) > 0) {
            setters_.push_back([member, place = source_.At(name), checks...](T& t, detail::Refs) {
                detail::RunChecks(place, t.*member, checks...);
            });
        }
        known_.push_back(std::move(name));
    }

    template <typename Fn>
    void Check(std::string_view name, Fn check) {
        recordChecks_.push_back([place = source_.At(name), check](T& t, detail::Refs) {
            if (std::optional<std::string> problem = check(static_cast<const T&>(t)))
                place.Fail(*problem);
        });
    }

    std::span<const std::string> Known() const { return known_; }
    /// Field setters in order, then the record checks.
    std::vector<detail::Setter<T>> TakeSetters() {
        for (auto& check : recordChecks_)
            setters_.push_back(std::move(check));
        return std::move(setters_);
    }

private:
    const detail::JsonView& source_;
    std::vector<std::string> known_;
    std::vector<detail::Setter<T>> setters_;
    std::vector<detail::Setter<T>> recordChecks_;
};

/// Fills the described fields of `target` from `json` (an object); on error throws
/// `ResourceError` naming `file` and the field, and leaves `target` unchanged (T is copied).
template <typename T>
void ReadFields(T& target, const nlohmann::json& json, std::string file) {
    static_assert(detail::Described<T>, "ReadFields needs a type with a static Describe");
    detail::ReadContext context{std::move(file), {}, nullptr};
    detail::Setter<T> set = detail::Compile<T>(detail::JsonView(json, context, {}));
    T filled = target;
    set(filled, {});
    target = std::move(filled);
}

}  // namespace engine
