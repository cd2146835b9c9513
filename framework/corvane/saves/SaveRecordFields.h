#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveFieldChecks.h"
#include "framework/corvane/saves/SaveRecordTypes.h"
#include "framework/corvane/saves/SaveText.h"

// How save records become JSON and back; include where records are registered. A record
// (declared with only "SaveComponent.h" and "SaveFieldChecks.h") lists its fields once, in the
// same `Describe` form as settings and configs (engine/resources/Fields.h):
//
//   struct LevelSave : ISaveComponent {
//       static constexpr std::string_view SaveComponent = "LevelSave";
//       int Level = 1;
//       template <typename F>
//       static void Describe(F& f) { f.Field("Level", &LevelSave::Level, AtLeast{1}); }
//   };
//
// Field types: bool, integers, float, double, std::string, enums (written by name when
// `EnumNames(E)` is declared beside them), std::vector of field types, std::map from
// std::string to field types and described structs. A key missing from the document keeps the
// field's default; unknown keys are ignored. Saves are outside input: a value that fails a
// field's checks, or a non-finite number, is replaced by the field's default with a warning; a
// record that fails a record check (`f.Check`) is replaced by the record's defaults.

namespace corvane::saves {

namespace detail {

template <typename T>
class RecordWriter;

template <typename M>
concept SaveDescribed = requires(RecordWriter<M>& writer) {
    M::Describe(writer);
};
using engine::detail::IsMap;
using engine::detail::IsVector;
using engine::detail::NamedEnum;

[[noreturn]] inline void FailValue(const std::string& path, std::string_view expected) {
    throw SaveError("Save value " + path + " is not " + std::string(expected));
}

template <typename M>
SaveJson Encode(const M& value);

template <typename T>
class RecordWriter {
public:
    RecordWriter(const T& record, SaveJson& out) : record_(record), out_(out) {}
    template <typename M, typename C, typename... Checks>
    void Field(std::string_view name, M C::*member, const Checks&...) {
        out_[std::string(name)] = Encode(record_.*member);
    }
    template <typename Fn>
    void Check(std::string_view, const Fn&) {}

private:
    const T& record_;
    SaveJson& out_;
};

template <typename M>
SaveJson Encode(const M& value) {
    if constexpr (SaveDescribed<M>) {
        SaveJson out = SaveJson::object();
        RecordWriter<M> writer(value, out);
        M::Describe(writer);
        return out;
    } else if constexpr (IsVector<M>::value) {
        SaveJson out = SaveJson::array();
        for (const auto& element : value)
            out.push_back(Encode(element));
        return out;
    } else if constexpr (IsMap<M>::value) {
        SaveJson out = SaveJson::object();
        for (const auto& [key, element] : value)
            out[key] = Encode(element);
        return out;
    } else if constexpr (NamedEnum<M>) {
        for (const auto& entry : EnumNames(value)) {
            if (entry.value == value)
                return std::string(entry.name);
        }
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else {
        return SaveJson(value);
    }
}

template <typename M>
M Decode(const SaveJson& json, const std::string& path);

template <typename M>
M DecodeInteger(const SaveJson& json, const std::string& path) {
    if (json.is_number_unsigned()) {
        if (auto v = json.get<uint64_t>(); std::in_range<M>(v))
            return static_cast<M>(v);
        FailValue(path, "in the range of its type");
    }
    if (json.is_number_integer()) {
        if (auto v = json.get<int64_t>(); std::in_range<M>(v))
            return static_cast<M>(v);
        FailValue(path, "in the range of its type");
    }
    FailValue(path, "an integer");
}

template <typename M>
M DecodeEnum(const SaveJson& json, const std::string& path) {
    using U = std::underlying_type_t<M>;
    if constexpr (NamedEnum<M>) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (const auto& entry : EnumNames(M{})) {
                if (entry.name == text)
                    return entry.value;
            }
            FailValue(path, "a known name");
        }
    }
    return static_cast<M>(DecodeInteger<U>(json, path));
}

template <typename T>
class RecordReader {
public:
    RecordReader(T& record, const SaveJson& in, const std::string& path)
        : record_(record), in_(in), path_(path) {}

    template <typename M, typename C, typename... Checks>
    void Field(std::string_view name, M C::*member, const Checks&... checks) {
        auto found = in_.find(name);
        if (found == in_.end() || found->is_null())
            return;
        const std::string path = path_ + "." + std::string(name);
        M value = Decode<M>(*found, path);
        auto failure = engine::detail::FirstProblem(value, IsFinite{}, checks...);
        if (!failure) {
            record_.*member = std::move(value);
            return;
        }
        const SaveJson::json_pointer part(failure->pointer);
        const SaveJson& shown = found->contains(part) ? (*found)[part] : *found;
        engine::Log::Warning(engine::Format("Save value {0} = {1} is not valid ({2}), using {3}",
                                            path + failure->suffix, ShownValue(shown),
                                            failure->problem, Encode(record_.*member).dump()));
    }

    /// Record checks run once every field is read (`Apply`).
    template <typename Fn>
    void Check(std::string_view name, Fn check) {
        checks_.push_back([check](const T& record) { return check(record); });
        checkNames_.push_back(name);
    }

    /// False, with a warning, when a record check fails.
    bool Apply() const {
        for (size_t i = 0; i < checks_.size(); ++i) {
            if (std::optional<std::string> problem = checks_[i](record_)) {
                engine::Log::Warning(engine::Format(
                    "Save value {0}.{1} is not valid ({2}), using the defaults of {0}", path_,
                    checkNames_[i], *problem));
                return false;
            }
        }
        return true;
    }

private:
    /// Saves hold doubles from outside: NaN and infinities are not valid values.
    struct IsFinite {
        template <typename V>
        std::optional<std::string> operator()(const V& value) const {
            if constexpr (std::is_floating_point_v<V>) {
                if (!std::isfinite(value))
                    return std::string("not a finite number");
            } else if constexpr (IsVector<V>::value) {
                for (const auto& element : value) {
                    if (auto problem = (*this)(element))
                        return problem;
                }
            } else if constexpr (IsMap<V>::value) {
                for (const auto& entry : value) {
                    if (auto problem = (*this)(entry.second))
                        return problem;
                }
            }
            return std::nullopt;
        }
    };

    T& record_;
    const SaveJson& in_;
    const std::string& path_;
    std::vector<std::function<std::optional<std::string>(const T&)>> checks_;
    std::vector<std::string_view> checkNames_;
};

template <typename M>
M Decode(const SaveJson& json, const std::string& path) {
    if constexpr (SaveDescribed<M>) {
        if (!json.is_object())
            FailValue(path, "an object");
        M value{};
        RecordReader<M> reader(value, json, path);
        M::Describe(reader);
        return reader.Apply() ? value : M{};
    } else if constexpr (IsVector<M>::value) {
        if (!json.is_array())
            FailValue(path, "an array");
        M value;
        for (size_t i = 0; i < json.size(); ++i)
            value.push_back(
                Decode<typename M::value_type>(json[i], engine::Format("{0}[{1}]", path, i)));
        return value;
    } else if constexpr (IsMap<M>::value) {
        if (!json.is_object())
            FailValue(path, "an object");
        M value;
        for (const auto& [key, element] : json.items())
            value[key] = Decode<typename M::mapped_type>(element, path + "." + key);
        return value;
    } else if constexpr (std::is_enum_v<M>) {
        return DecodeEnum<M>(json, path);
    } else if constexpr (std::is_same_v<M, bool>) {
        if (!json.is_boolean())
            FailValue(path, "a boolean");
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<M>) {
        return DecodeInteger<M>(json, path);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!json.is_number())
            FailValue(path, "a number");
        // Beyond M's range is never converted: it reads as infinity, which no field keeps.
        const auto read = json.get<double>();
        if (std::abs(read) > std::numeric_limits<M>::max())
            return read < 0 ? -std::numeric_limits<M>::infinity()
                            : std::numeric_limits<M>::infinity();
        return static_cast<M>(read);
    } else {
        static_assert(std::is_same_v<M, std::string>, "unsupported save record field type");
        if (!json.is_string())
            FailValue(path, "a text");
        return json.get<std::string>();
    }
}

}  // namespace detail

/// Adds record type T to `types`: its key is `T::SaveComponent`.
template <typename T>
void RegisterSaveRecord(SaveRecordTypes& types = SaveRecordTypes::Program()) {
    static_assert(std::is_base_of_v<ISaveComponent, T>, "a save record is an ISaveComponent");
    static_assert(detail::SaveDescribed<T>, "a save record has a static Describe");
    static_assert(std::is_default_constructible_v<T>, "a save record has a default constructor");
    SaveRecordType type;
    type.name = std::string(T::SaveComponent);
    type.type = typeid(T);
    type.typeName = engine::TypeName<T>();
    type.write = [](const ISaveComponent& record) {
        return detail::Encode(static_cast<const T&>(record));
    };
    type.read = [](const SaveJson& json) -> std::shared_ptr<const ISaveComponent> {
        return std::make_shared<const T>(detail::Decode<T>(json, std::string(T::SaveComponent)));
    };
    type.makeInjector = [] { return std::make_unique<SaveComponentInjector<T>>(); };
    types.Add(std::move(type));
}

}  // namespace corvane::saves
