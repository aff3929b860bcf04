#pragma once
// The local ids of the file being read: which object or component each id names. Scene files
// refer to objects and components of the same file by these ids; asset keys are checked against
// the catalog.

#include "Engine/Scene/FieldCodec.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AssetCatalog;

class LocalIds final : public ReferenceResolver {
public:
    explicit LocalIds(const AssetCatalog& catalog) : catalog_(catalog) {}

    /// Names `object` (or `component`) by `id`; false when the file already used the id.
    bool Add(std::string_view id, GameObject& object);
    bool Add(std::string_view id, Component& component);

    GameObject& ResolveObject(std::string_view localId) override;
    Component* ResolveComponentId(std::string_view localId) override;
    void CheckAssetKey(std::string_view key) override;

private:
    struct Target {
        GameObject* object = nullptr;
        Component* component = nullptr;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    bool Add(std::string_view id, Target target);
    const Target& Find(std::string_view localId) const;

    const AssetCatalog& catalog_;
    std::unordered_map<std::string, Target, Hash, std::equal_to<>> targets_;
};

}  // namespace engine
