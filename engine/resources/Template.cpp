/*
 * Turns a JSON object tree into a flat list of nodes once, then makes any number of instances from
 * it. The parser numbers the ids, then stores objects with their parent's index and their
 * components' compiled field setters. Build walks that list to create detached objects and
 * components, notes those with an id in a slot table, and runs the setters once everything exists.
 * Instantiate hands a finished root to the world, and only then does its lifecycle begin.
 */
#include "engine/resources/Template.h"

#include <array>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"

namespace engine {

using detail::JsonView;
using detail::ReadContext;

namespace {
const std::array<std::string, 9> kObjectKeys = {
    "name", "id", "active", "position", "rotation", "scale", "layer", "components", "children"};
const std::array<std::string, 4> kComponentKeys = {"type", "id", "enabled", "fields"};

// Leaves `out` untouched when the key is missing, so the member initialisers of ObjectNode and
// ComponentNode serve as the defaults of the file format.
template <typename T>
void ReadOptional(const JsonView& v, std::string_view key, T& out) {
    if (auto member = v.Member(key))
        detail::Read(*member, out);
}

std::string ObjectName(const JsonView& v) {
    std::string name = "GameObject";
    ReadOptional(v, "name", name);
    return name;
}
}  // namespace

/// Reads a document in two passes: ids first (references may point forward), then nodes.
class Template::Parser {
public:
    Parser(Template& out, std::string file) : out_(out) { out_.file_ = std::move(file); }

    void Roots(const nlohmann::json& json, bool scene) {
        ReadContext context{out_.file_, {}, nullptr};
        JsonView root(json, context, {});
        std::vector<JsonView> roots;
        if (scene) {
            std::optional<JsonView> objects = root.Member("objects");
            if (!objects)
                root.Fail("expected an 'objects' array");
            for (size_t i = 0; i < objects->Size(); ++i)
                roots.push_back(objects->Element(i));
        } else {
            roots.push_back(root);
        }
        // Ids of all roots are collected before the first root is parsed, so a field in the first
        // root can refer to an object in the last one.
        for (const JsonView& r : roots)
            CollectIds(r);
        for (const JsonView& r : roots)
            ParseObject(r.Json(), -1, {});
        out_.rootCount_ = roots.size();
        out_.slotCount_ = ids_.size();
    }

private:
    void AddId(const JsonView& v) {
        std::optional<JsonView> id = v.Member("id");
        if (!id)
            return;
        std::string key;
        detail::Read(*id, key);
        // The slot is the number of ids seen before this one: the first id gets 0, the second 1.
        // Objects and components of all roots share this one table, so an id may appear once in
        // the whole document.
        if (!ids_.emplace(key, static_cast<int>(ids_.size())).second) {
            id->Fail("duplicate id '" + key + "'");
        }
    }

    // The lookup result is used unchecked, which relies on CollectIds having visited the same
    // entry before. An entry without an id gets -1, and Build then records nothing for it.
    int SlotOf(const JsonView& v) const {
        std::optional<JsonView> id = v.Member("id");
        return id ? ids_.find(id->Json().get_ref<const std::string&>())->second : -1;
    }

    void CollectIds(const JsonView& object) {
        AddId(object);
        if (auto components = object.Member("components")) {
            for (size_t i = 0; i < components->Size(); ++i)
                AddId(components->Element(i));
        }
        if (auto children = object.Member("children")) {
            for (size_t i = 0; i < children->Size(); ++i)
                CollectIds(children->Element(i));
        }
    }

    void ParseObject(const nlohmann::json& json, int parent, const std::string& parentPath) {
        // Until the name is read, messages can only point at the parent ("child of 'Castle'");
        // after that `where` becomes the object's own path ("object 'Castle/Gate'").
        ReadContext context{out_.file_, parentPath.empty() ? "" : "child of '" + parentPath + "'",
                            &ids_};
        ObjectNode node;
        node.name = ObjectName(JsonView(json, context, {}));
        const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        context.where = "object '" + path + "'";
        JsonView v(json, context, {});
        v.WarnUnknownKeys(kObjectKeys);
        node.parent = parent;
        node.slot = SlotOf(v);
        ReadOptional(v, "active", node.active);
        ReadOptional(v, "layer", node.layer);
        ReadOptional(v, "position", node.position);
        ReadOptional(v, "rotation", node.rotation);
        ReadOptional(v, "scale", node.scale);
        if (auto components = v.Member("components")) {
            for (size_t i = 0; i < components->Size(); ++i) {
                node.components.push_back(ParseComponent(components->Element(i), context.where));
            }
        }
        // The node is stored before its children are parsed, so a parent's index is smaller than
        // its children's, as Build requires. A root at 0 whose child has a child of its own gives
        // 1 and 2, and the root's second child is 3 with parent 0. Children receive the index and
        // not a reference, because push_back may move the nodes.
        const int index = static_cast<int>(out_.objects_.size());
        out_.objects_.push_back(std::move(node));
        if (auto children = v.Member("children")) {
            for (size_t i = 0; i < children->Size(); ++i) {
                ParseObject(children->Element(i).Json(), index, path);
            }
        }
    }

    // Errors about the type are reported in the object's context; once the type is known, a new
    // context adds the component's name to the messages.
    ComponentNode ParseComponent(const JsonView& entry, const std::string& where) {
        std::optional<JsonView> type = entry.Member("type");
        if (!type)
            entry.Fail("component without a 'type'");
        std::string name;
        detail::Read(*type, name);
        ComponentNode node;
        // Only a pointer to the registry's entry is kept, and Build uses it again, so the entry
        // has to outlive the template.
        node.type = ComponentRegistry::Global().Find(name);
        if (node.type == nullptr)
            type->Fail("unknown component type '" + name + "'");
        ReadContext context{out_.file_, where + ", component '" + name + "'", &ids_};
        JsonView v(entry.Json(), context, {});
        v.WarnUnknownKeys(kComponentKeys);
        node.slot = SlotOf(v);
        ReadOptional(v, "enabled", node.enabled);
        // Without "fields" the setter stays empty, and Build tests for that before calling it.
        if (auto fields = v.Member("fields")) {
            node.fields = node.type->compile(JsonView(fields->Json(), context, {}));
        }
        return node;
    }

    Template& out_;
    std::map<std::string, int, std::less<>> ids_;
};

std::shared_ptr<const Template> Template::FromObject(const nlohmann::json& json, std::string file) {
    auto out = std::make_shared<Template>();
    Parser(*out, std::move(file)).Roots(json, false);
    return out;
}

std::shared_ptr<const Template> Template::FromScene(const nlohmann::json& json, std::string file) {
    auto out = std::make_shared<Template>();
    Parser(*out, std::move(file)).Roots(json, true);
    return out;
}

// Uses three tables beside the result: `made` is indexed like objects_, `slots` by id number, and
// `components` in order of creation. They hold plain pointers; ownership lies with `roots`, so a
// setter that throws destroys what was built as the stack unwinds.
std::vector<std::unique_ptr<GameObject>> Template::Build(World& world) const {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<GameObject*> made(objects_.size());
    std::vector<Object*> slots(slotCount_);
    std::vector<Component*> components;
    for (size_t i = 0; i < objects_.size(); ++i) {
        const ObjectNode& node = objects_[i];
        if (node.parent < 0) {
            roots.push_back(world.CreateDetached(node.name));
            made[i] = roots.back().get();
        } else {
            // The parent already exists here, because parents come before their children in
            // objects_.
            made[i] = world.CreateDetachedChild(*made[static_cast<size_t>(node.parent)], node.name);
        }
        GameObject& object = *made[i];
        object.GetTransform().SetLocalPosition(node.position);
        object.GetTransform().SetLocalRotation(node.rotation);
        object.GetTransform().SetLocalScale(node.scale);
        object.SetLayer(node.layer);
        if (node.slot >= 0)
            slots[static_cast<size_t>(node.slot)] = &object;
        for (const ComponentNode& c : node.components) {
            Component* raw = object.AddComponent(c.type->create(), c.type->kind);
            if (!c.enabled)
                raw->SetEnabled(false);
            if (c.slot >= 0)
                slots[static_cast<size_t>(c.slot)] = raw;
            components.push_back(raw);
        }
    }
    // Fields last, so that references may name any object of the tree.
    size_t next = 0;
    // Visits components in the same order as the loop above, so that `next` finds the instance
    // belonging to each node. Two objects with two and one components use 0 and 1, then 2. It must
    // advance for components without a setter too, and a change to the order of one loop needs the
    // same change in the other.
    for (size_t i = 0; i < objects_.size(); ++i) {
        for (const ComponentNode& c : objects_[i].components) {
            if (c.fields)
                c.fields(*components[next], slots);
            ++next;
        }
        if (!objects_[i].active)
            made[i]->SetActive(false);
    }
    return roots;
}

std::unique_ptr<GameObject> Template::BuildOne(World& world) const {
    // Checked before anything is built: with no root, front() would have nothing to return, and
    // with several the others would be destroyed along with the list.
    if (rootCount_ != 1) {
        throw std::logic_error(file_ + " holds " + std::to_string(rootCount_) +
                               " roots; instantiate one-root templates only");
    }
    return std::move(Build(world).front());
}

GameObject* Template::Instantiate(World& world, Transform* parent) const {
    return world.Attach(BuildOne(world), parent);
}

GameObject* Template::Instantiate(World& world, const Vec3& position, const Quat& rotation,
                                  Transform* parent) const {
    std::unique_ptr<GameObject> root = BuildOne(world);
    Transform& t = root->GetTransform();
    // Local rotation is applied on top of the parent's, so the parent's has to be taken out first:
    // with a parent turned 90 degrees and 120 wanted about the same axis, the local rotation is
    // 30. The scale stays the template's own.
    if (parent != nullptr) {
        t.SetLocalPosition(parent->InverseTransformPoint(position));
        t.SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
    } else {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
    }
    // Attached only after the pose is set, so Awake and OnEnable see the object in its final
    // place.
    return world.Attach(std::move(root), parent);
}

}  // namespace engine
