#pragma once
// One template's pool sizes and the asset key its template is loaded by.

#include "Gannet/Pools/GNPoolObjectData.h"

#include <string>
#include <utility>

namespace Gannet {

class GNPrefabData : public GNPoolObjectData {
public:
    GNPrefabData() = default;
    GNPrefabData(std::string prefabAssetReference, GNPoolObjectData sizes)
        : GNPoolObjectData(sizes), _prefabAssetReference(std::move(prefabAssetReference)) {}

    /// The asset key of the template ("prefabs/Items/Cash").
    const std::string& PrefabAssetReference() const { return _prefabAssetReference; }

protected:
    std::string _prefabAssetReference;
};

}  // namespace Gannet
