// The first pass of reading a scene file: every object (plain or a template instance) and every
// component is created, and the file's local ids are recorded, before any field is read.

#include "Engine/Assets/JsonFile.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::string ExpectedGot(std::string_view expected, const nlohmann::json& value) {
    return fmt::format("expected {}, got {}", expected, JsonKindName(value));
}

// The `occurrence`-th (0-based) component of `type` among the first `count` of `object`.
Component* FindComponentOfType(const GameObject& object, const ComponentType& type, int occurrence,
                               std::size_t count) {
    // Only the first `count` are looked at, so components that the same entry list has already
    // added are not taken for the template's.
    const ComponentRegistry& registry = object.graph().registry();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.components()[i];
        // The && keeps `occurrence` from dropping on other types. With `occurrence` 1 the first
        // match lowers it to 0 and is passed over, and the second match is returned.
        if (registry.TypeOf(component) == &type && occurrence-- == 0) {
            return &component;
        }
    }
    return nullptr;
}

// How many entries before `index` of a components list name `typeName`.
int EarlierEntriesOfType(const nlohmann::json& components, std::size_t index,
                         const std::string& typeName) {
    int count = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const auto type = components[i].find("type");
        // For entries of types A, B, A and `index` 2 the count is 1, so the last entry stands for
        // the second A.
        if (type != components[i].end() && *type == typeName) {
            ++count;
        }
    }
    return count;
}

// How many levels `root`'s tree spans, `root` included.
int TreeHeight(const GameObject& root) {
    int height = 0;
    // An explicit stack of transforms with their levels replaces recursion. The root starts at 1,
    // so an object without children has height 1 and one with a grandchild has at least 3.
    std::vector<std::pair<const Transform*, int>> open{{&root.transform(), 1}};
    while (!open.empty()) {
        const auto [transform, level] = open.back();
        open.pop_back();
        height = std::max(height, level);
        for (const Transform* child : transform->children()) {
            open.emplace_back(child, level + 1);
        }
    }
    return height;
}

}  // namespace

// Gets the object first, as a template copy or a new one, and links it before applying the entry.
// Whatever fails afterwards then finds it in the tree: errors can show its path, and FreeBuilt
// reaches it through roots_.
void SceneFileReader::BuildObject(const PendingObject& pending) {
    const nlohmann::json& entry = *pending.entry;
    const bool instance = entry.contains("template");
    GameObject* object = nullptr;
    if (instance) {
        object = &CreateInstance(entry, pending.parent);
    } else {
        object = &services_.graph.CreateDetached("GameObject");
        Link(*object, pending.parent);
    }
    ApplyObjectEntry(*object, entry, instance, pending.depth);
}

// Checks the key, gets the template's original and links a detached clone of it, so that what the
// entry overrides is set on the copy and not on the original.
GameObject& SceneFileReader::CreateInstance(const nlohmann::json& entry, GameObject* parent) {
    const nlohmann::json& key = entry.at("template");
    // Until the copy exists, errors name the object by the name it is to get.
    const auto pathToBe = [&] {
        std::string path = parent ? ObjectPath(*parent) + "/" : std::string();
        // The name has not been checked yet, so one of the wrong kind is passed over here and left
        // for ApplyObjectEntry to report.
        const auto name = entry.find("name");
        if (name != entry.end() && name->is_string()) {
            path += name->get_ref<const std::string&>();
        } else if (key.is_string()) {
            const auto& text = key.get_ref<const std::string&>();
            // Takes the part after the last slash: "props/crate" gives "crate". Without a slash
            // rfind gives npos, npos + 1 wraps to 0, and the whole key is used.
            path += text.substr(text.rfind('/') + 1);
        } else {
            path += "GameObject";
        }
        return path;
    };
    if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
        Fail(ErrorSite(pathToBe()).Field("template"), ExpectedGot("a template key", key));
    }
    const GameObject* original = nullptr;
    try {
        // Only a TemplateKeyError is turned into an error at this object; any other exception
        // passes through as it is.
        original = &services_.templates.Get(key.get_ref<const std::string&>());
    } catch (const TemplateKeyError& e) {
        Fail(ErrorSite(pathToBe()), e.what());
    }
    GameObject& copy = services_.graph.CloneDetached(*original);
    Link(copy, parent);
    copy.SetName(original->name());  // not "... (Clone)": the instance is authored, not spawned
    return copy;
}

// A root is recorded in roots_ in the order the file lists it, which is the order TakeRoots
// returns; a child is held by its parent instead.
void SceneFileReader::Link(GameObject& object, GameObject* parent) {
    if (parent) {
        object.transform().SetParent(&parent->transform(), false);
    } else {
        roots_.push_back(&object);
    }
}

// Applies what the entry gives; a key it leaves out keeps the value the object already has, which
// for an instance comes from the template. Components are created but their fields wait for the
// second pass, and children are only queued, so the call handles one object entry and does not
// recurse.
void SceneFileReader::ApplyObjectEntry(GameObject& object, const nlohmann::json& entry,
                                       bool instance, int depth) {
    const auto end = entry.end();
    // The name first, so that every later error names the object as the file does.
    if (const auto name = entry.find("name"); name != end) {
        if (!name->is_string()) {
            Fail(ErrorSite(object).Field("name"), ExpectedGot("a string", *name));
        }
        object.SetName(name->get<std::string>());
    }
    // Comes before the children are queued, so a hierarchy that is too deep stops here and no
    // further level is built.
    CheckDepth(object, depth, instance);
    CheckKeys(entry, ErrorSite(object),
              {"template", "id", "name", "active", "layer", "transform", "components", "children"});
    if (const auto id = entry.find("id"); id != end) {
        AddId(*id, ErrorSite(object).Field("id"), object, nullptr);
    }
    if (const auto active = entry.find("active"); active != end) {
        if (!active->is_boolean()) {
            Fail(ErrorSite(object).Field("active"), ExpectedGot("a boolean", *active));
        }
        object.SetActive(active->get<bool>());
    }
    if (const auto layer = entry.find("layer"); layer != end) {
        object.SetLayer(ReadLayer(object, *layer));
    }
    if (const auto transform = entry.find("transform"); transform != end) {
        ApplyTransform(object, *transform);
    }
    if (const auto components = entry.find("components"); components != end) {
        BuildComponents(object, *components, instance);
    }
    if (const auto children = entry.find("children"); children != end) {
        QueueChildren(object, *children, depth);
    }
}

void SceneFileReader::CheckDepth(const GameObject& object, int depth, bool instance) const {
    // An instance brings its template's levels along.
    const int levels = instance ? TreeHeight(object) : 1;
    // The object's own level is in both numbers, hence the - 1. A three-level template at depth
    // 254 ends at level 256 and passes; at depth 255 it would end at 257 and fails.
    if (depth + levels - 1 > kMaxHierarchyDepth) {
        Fail(ErrorSite(object),
             fmt::format("hierarchy deeper than {} levels{}", kMaxHierarchyDepth,
                         levels > 1 ? fmt::format(" (its template is {} levels deep)", levels)
                                    : std::string()));
    }
}

void SceneFileReader::ApplyTransform(GameObject& object, const nlohmann::json& transform) {
    if (!transform.is_object()) {
        Fail(ErrorSite(object).Field("transform"), ExpectedGot("an object", transform));
    }
    CheckKeys(transform, ErrorSite(object).Field("transform"), {"position", "rotation", "scale"});
    // Only the parts given are set: an instance keeps the rest of its template's pose.
    const auto apply = [&](const char* key, std::string_view field, auto set) {
        const auto value = transform.find(key);
        if (value == transform.end()) {
            return;
        }
        glm::vec3 vector(0.0f);
        try {
            FieldCodec<glm::vec3>::Read(vector, *value, ids_);
        } catch (const FieldError& e) {
            Fail(ErrorSite(object).Field(field), e.what());
        }
        (object.transform().*set)(vector);
    };
    apply("position", "transform.position", &Transform::SetLocalPosition);
    apply("rotation", "transform.rotation", &Transform::SetLocalEulerAngles);
    apply("scale", "transform.scale", &Transform::SetLocalScale);
}

// A string is looked up as a layer name, and anything else has to be an index that JsonIndex
// accepts for Layers::kCount. Fail does not return, so each path ends in an index or an
// AssetError.
int SceneFileReader::ReadLayer(const GameObject& object, const nlohmann::json& value) const {
    const ErrorSite site = ErrorSite(object).Field("layer");
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (const auto index = services_.layers.IndexOf(name)) {
            return *index;
        }
        Fail(site, fmt::format("unknown layer \"{}\"", Excerpt(name)));
    }
    if (const auto index = JsonIndex(value, Layers::kCount)) {
        return *index;
    }
    // A number is shown by its value, such as 40, since its kind alone would not tell what is
    // wrong; other values are shown by kind.
    Fail(site, fmt::format("expected a layer 0..31 or a layer name, got {}",
                           value.is_number() ? value.dump() : std::string(JsonKindName(value))));
}

// Records the id for `component`, or for `object` when `component` is null. LocalIds keeps both in
// one table, so an object and a component of the file cannot share an id.
void SceneFileReader::AddId(const nlohmann::json& id, const ErrorSite& site, GameObject& object,
                            Component* component) {
    if (!id.is_string()) {
        Fail(site, ExpectedGot("a string", id));
    }
    const auto& text = id.get_ref<const std::string&>();
    if (text.empty()) {
        Fail(site, "an id must not be empty");
    }
    const bool added = component ? ids_.Add(text, *component) : ids_.Add(text, object);
    if (!added) {
        Fail(site, fmt::format("duplicate id \"{}\"", Excerpt(text)));
    }
}

void SceneFileReader::BuildComponents(GameObject& object, const nlohmann::json& components,
                                      bool instance) {
    if (!components.is_array()) {
        Fail(ErrorSite(object).Field("components"), ExpectedGot("an array", components));
    }
    const ComponentRegistry& registry = services_.graph.registry();
    // Taken before the loop adds anything. If the template gave one component of type A and the
    // file lists A twice, the first entry overrides it, and the second looks for occurrence 1
    // among the inherited ones, finds none and adds a new A.
    const std::size_t inherited = object.components().size();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const nlohmann::json& entry = components[i];
        if (!entry.is_object()) {
            Fail(ErrorSite(object).Field(fmt::format("components[{}]", i)),
                 ExpectedGot("an object", entry));
        }
        const auto typeName = entry.find("type");
        if (typeName == entry.end()) {
            Fail(ErrorSite(object).Field(fmt::format("components[{}]", i)), "missing \"type\"");
        }
        if (!typeName->is_string()) {
            Fail(ErrorSite(object).Field(fmt::format("components[{}].type", i)),
                 ExpectedGot("a string", *typeName));
        }
        const auto& name = typeName->get_ref<const std::string&>();
        const ErrorSite site = ErrorSite(object).Component(name);
        const ComponentType* type = registry.Find(name);
        if (!type) {
            Fail(site, "unknown component type");
        }
        CheckKeys(entry, site, {"type", "id", "enabled", "fields"});
        // In an instance, the n-th entry of a type overrides the n-th component of that type the
        // template gave it; further entries add components.
        Component* component =
            instance ? FindComponentOfType(object, *type, EarlierEntriesOfType(components, i, name),
                                           inherited)
                     : nullptr;
        if (!component) {
            component = &object.AddComponent(*type);
        }
        if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (!enabled->is_boolean()) {
                Fail(site.Field("enabled"), ExpectedGot("a boolean", *enabled));
            }
            component->SetEnabled(enabled->get<bool>());
        }
        if (const auto id = entry.find("id"); id != entry.end()) {
            AddId(*id, site.Field("id"), object, component);
        }
        const nlohmann::json* fields = nullptr;
        if (const auto found = entry.find("fields"); found != entry.end()) {
            if (!found->is_object()) {
                Fail(site.Field("fields"), ExpectedGot("an object", *found));
            }
            // Points into document_, which lives as long as the reader, so nothing is copied for
            // the second pass.
            fields = &*found;
        }
        // Queued even without fields: FinishComponent still runs the authoring check, and
        // CountUnits has counted a unit for this entry.
        pendingComponents_.push_back({component, type, fields});
    }
}

void SceneFileReader::QueueChildren(GameObject& object, const nlohmann::json& children, int depth) {
    if (!children.is_array()) {
        Fail(ErrorSite(object).Field("children"), ExpectedGot("an array", children));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].is_object()) {
            Fail(ErrorSite(object).Field(fmt::format("children[{}]", i)),
                 ExpectedGot("an object", children[i]));
        }
    }
    // pendingObjects_ is popped from the back, so pushing in reverse makes the first child come
    // off first. For children A, B the stack gets B, then A; A is built, its own children go on
    // top, and B follows once they are done.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        pendingObjects_.push_back({&*it, &object, depth + 1});
    }
}

}  // namespace engine
