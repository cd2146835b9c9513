/*
 * Stores named float and colour parameters in maps, where setting a name again overwrites its
 * value, and builds materials from descriptions through a mutex-guarded table of names.
 */
#include "engine/render/Material.h"

#include <mutex>

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
    // The maps' transparent comparator lets the lookup use the view directly; a string is
    // allocated only when a new name is inserted.
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

void Material::SetColor(std::string_view name, const Vec4& value) {
    auto it = colors_.find(name);
    if (it == colors_.end())
        colors_.emplace(std::string(name), value);
    else
        it->second = value;
}

Vec4 Material::GetColor(std::string_view name, const Vec4& fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Material> Material::FromDesc(const MaterialDesc& desc) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> named;
    std::lock_guard lock(mutex);
    if (!desc.name.empty()) {
        if (auto it = named.find(desc.name); it != named.end()) {
            // An expired entry falls through to a rebuild. While the instance lives, its first
            // description wins and the values in `desc` are not read.
            if (auto shared = it->second.lock())
                return shared;
        }
    }
    auto material = std::make_shared<Material>(desc.name, desc.color);
    for (const MaterialFloat& f : desc.floats)
        material->SetFloat(f.name, f.value);
    for (const MaterialColor& c : desc.colors)
        material->SetColor(c.name, c.value);
    // The table holds weak pointers, so it does not keep materials alive. Unnamed descriptions get
    // a fresh instance per call.
    if (!desc.name.empty())
        named[desc.name] = material;
    return material;
}

}  // namespace engine
