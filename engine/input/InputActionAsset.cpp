/*
 * Builds action maps and control schemes from JSON text, then serves lookups and switches the maps
 * as a group. Loading checks nesting depth, parses, reads the maps and then the schemes; within a
 * map the actions come before the bindings, which attach to them by name. Malformed input ends in
 * an `InputError`, and the half-built asset goes away with its `unique_ptr`. Lookups hand out raw
 * pointers to objects the asset keeps owning.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputError.h"
#include "engine/io/TextDepth.h"

namespace engine {

namespace {

using nlohmann::json;

// An absent key and a value of another type both read as an empty string, so {"name": 5} gives "".
// A non-object `object` also gives "", since `find` on it returns `end()`.
std::string Str(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ReadMap(InputActionAsset& asset, const json& map) {
    InputActionMap& target = asset.AddMap(Str(map, "name"));
    for (const json& a : map.value("actions", json::array())) {
        const std::string type = Str(a, "type");
        // Only the exact text "Button" makes a button; a missing type or "button" in lower case
        // becomes a value action.
        InputAction& action = target.AddAction(
            Str(a, "name"), type == "Button" ? InputActionType::Button : InputActionType::Value,
            Str(a, "interactions"));
        // A value that is not a boolean throws a JSON type error here, which `FromJson` turns into
        // `InputError`.
        action.initialStateCheck = a.value("initialStateCheck", false);
    }
    for (const json& b : map.value("bindings", json::array())) {
        // Searched in this map only, and without throwing, so that the error below can name the
        // binding's path too. With duplicate action names the first one gets the binding.
        InputAction* action = target.FindAction(Str(b, "action"));
        if (!action)
            throw InputError("Binding '" + Str(b, "path") + "' names unknown action '" +
                             Str(b, "action") + "'");
        action->AddBinding(Str(b, "path"), Str(b, "interactions"), Str(b, "groups"));
    }
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    // Reading the maps copies parts of the document, and copying recurses.
    if (std::optional<std::string> deep = JsonTooDeep(text))
        throw InputError("Input actions: " + *deep);
    // The flags turn parse exceptions off, so bad text gives a discarded value tested below, and
    // let the text contain comments.
    json doc = json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object())
        throw InputError("Input actions: malformed JSON");
    auto asset = std::make_unique<InputActionAsset>();
    try {
        asset->name = Str(doc, "name");
        for (const json& map : doc.value("maps", json::array()))
            ReadMap(*asset, map);
        for (const json& s : doc.value("controlSchemes", json::array())) {
            InputControlScheme scheme{Str(s, "name"), Str(s, "bindingGroup"), {}};
            for (const json& d : s.value("devices", json::array()))
                scheme.devices.push_back(Str(d, "devicePath"));
            asset->controlSchemes.push_back(std::move(scheme));
        }
    } catch (const json::exception& e) {
        // Catches wrongly shaped parts, such as a map that is a number instead of an object. An
        // `InputError` from `ReadMap` is no JSON exception and passes through unchanged.
        throw InputError(std::string("Input actions: ") + e.what());
    }
    return asset;
}

InputActionMap& InputActionAsset::AddMap(std::string mapName) {
    // Each map lives on the heap, so its address survives growth of the vector; its actions point
    // back to it.
    maps.push_back(std::make_unique<InputActionMap>(std::move(mapName)));
    return *maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName,
                                                bool throwIfNotFound) const {
    for (const auto& map : maps) {
        if (map->GetName() == mapName)
            return map.get();
    }
    if (throwIfNotFound)
        throw InputError("Cannot find action map '" + std::string(mapName) + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path, bool throwIfNotFound) const {
    // Splits at the first slash: "Gameplay/Tap" searches map "Gameplay" for "Tap", and "A/B/C"
    // searches map "A" for "B/C".
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash), throwIfNotFound);
        return map ? map->FindAction(path.substr(slash + 1), throwIfNotFound) : nullptr;
    }
    // Without a map name, the first map in list order that has the action wins.
    for (const auto& map : maps) {
        if (InputAction* action = map->FindAction(path))
            return action;
    }
    if (throwIfNotFound)
        throw InputError("Cannot find action '" + std::string(path) + "'");
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps)
        map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps)
        map->Disable();
}

void InputActionAsset::SetBindingMask(const std::string& group) {
    for (const auto& map : maps) {
        // The mask takes effect only at an enable, so an enabled map is switched off, given the
        // mask and switched on again. A map with just some actions enabled counts as not enabled
        // and only stores the mask.
        const bool enabled = map->IsEnabled();
        if (enabled)
            map->Disable();
        map->bindingMask = group;
        if (enabled)
            map->Enable();
    }
}

}  // namespace engine
