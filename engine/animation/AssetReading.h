#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Fields.h"

namespace engine::animation_detail {

/// The member `key` of object `v`; a `ResourceError` naming the field when it is absent.
detail::JsonView RequiredMember(const detail::JsonView& v, std::string_view key);
/// `key` read into `out` when present; `out` keeps its default otherwise.
template <typename T>
void OptionalMember(const detail::JsonView& v, std::string_view key, T& out) {
    if (std::optional<detail::JsonView> member = v.Member(key))
        detail::Read(*member, out);
}

/// The asset at resource path `path`, parsed by `parse(view)` on first use and cached per
/// assets root. Concurrent first loads may both parse; the first stored wins.
std::shared_ptr<const void> LoadCached(
    std::string_view path, const char* kind,
    const std::function<std::shared_ptr<const void>(const detail::JsonView&)>& parse);

}  // namespace engine::animation_detail
