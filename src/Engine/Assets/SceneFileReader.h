#pragma once
// Reads a scene or template file into a detached tree of objects (see docs/SceneFiles.md for
// the format). The work is split in units (one object entry, or one component's fields) so that
// a large scene can be built over several frames:
//
//   1. the constructor reads and parses the file and checks its top level;
//   2. Advance creates every object and component first, so that references can point forwards,
//      then reads every field, resolving references through the file's local ids, and checks
//      each component's authoring rules (Engine/Scene/AuthoringRules.h) once its fields are in;
//   3. TakeRoots hands the finished trees over, still detached.
//
// Any error throws AssetError after freeing everything built: nothing is left half-loaded and no
// component callback has run.

#include "Engine/Assets/LocalIds.h"
#include "Engine/Assets/SceneFileServices.h"
#include "Engine/Scene/ErrorSite.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentType;
class GameObject;

class SceneFileReader {
public:
    enum class Kind {
        Scene,     // any number of root objects
        Template,  // exactly one root object
    };

    /// How many levels deep a file's hierarchy may go, template instances included: far beyond
    /// any authored scene, so that a deeper one is a broken file, refused before it is built.
    static constexpr int kMaxHierarchyDepth = 256;

    /// Reads and parses `file`; throws AssetError for a missing or malformed file or a bad top
    /// level.
    SceneFileReader(const SceneFileServices& services, std::filesystem::path file, Kind kind);
    /// Frees whatever was built and not taken.
    ~SceneFileReader();
    SceneFileReader(const SceneFileReader&) = delete;
    SceneFileReader& operator=(const SceneFileReader&) = delete;

    /// Does at least one and at most `units` units of the build; true once it is complete.
    /// Throws AssetError and frees what was built; the reader is of no further use then.
    bool Advance(int units);
    /// Builds all that is left.
    void BuildAll();
    bool finished() const;
    /// The part of the build done, 0..1.
    float fraction() const;

    const std::filesystem::path& file() const { return file_; }
    /// The file's "name", or its stem when it has none.
    const std::string& sceneName() const { return sceneName_; }
    /// The built roots in file order, detached; the caller now owns them (Attach or
    /// DestroyDetached). Only for a finished build.
    std::vector<GameObject*> TakeRoots();

private:
    // An object entry waiting to be built, under `parent` (null: a root of the file), `depth`
    // levels down (a root is at 1).
    struct PendingObject {
        const nlohmann::json* entry;
        GameObject* parent;
        int depth;
    };
    // A component of the file waiting for the second pass; `fields` is null when the file gives
    // none.
    struct PendingComponent {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* fields;
    };

    void ReadTopLevel();
    void FreeBuilt();
    [[noreturn]] void Fail(const ErrorSite& site, std::string_view message) const;

    // First pass (SceneFileObjects.cpp).
    void BuildObject(const PendingObject& pending);
    GameObject& CreateInstance(const nlohmann::json& entry, GameObject* parent);
    void Link(GameObject& object, GameObject* parent);
    void ApplyObjectEntry(GameObject& object, const nlohmann::json& entry, bool instance,
                          int depth);
    void CheckDepth(const GameObject& object, int depth, bool instance) const;
    void ApplyTransform(GameObject& object, const nlohmann::json& transform);
    int ReadLayer(const GameObject& object, const nlohmann::json& value) const;
    void AddId(const nlohmann::json& id, const ErrorSite& site, GameObject& object,
               Component* component);
    void BuildComponents(GameObject& object, const nlohmann::json& components, bool instance);
    void QueueChildren(GameObject& object, const nlohmann::json& children, int depth);
    void CheckKeys(const nlohmann::json& entry, const ErrorSite& site,
                   std::initializer_list<std::string_view> allowed) const;

    // Second pass (SceneFileFields.cpp).
    void FinishComponent(const PendingComponent& pending);

    SceneFileServices services_;
    std::filesystem::path file_;
    std::string fileName_;  // as messages show it
    Kind kind_;
    nlohmann::json document_;
    std::string sceneName_;
    LocalIds ids_;
    std::vector<PendingObject> pendingObjects_;  // a stack: depth first, in file order
    std::vector<PendingComponent> pendingComponents_;
    std::size_t nextComponent_ = 0;
    std::vector<GameObject*> roots_;
    int totalUnits_ = 0;
    int doneUnits_ = 0;
    bool failed_ = false;
};

}  // namespace engine
