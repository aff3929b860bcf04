#pragma once
// Opens a level next to the scene that holds it, and makes the level the active scene once it is
// built. The holding scene stays open, so the pool sizes the pools database authors for it hold
// while the level plays (the stress scene crowds the beach level this way).

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldCodec.h"

namespace Client {

class LevelLoader : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<LevelLoader>& fields) {
        fields.Field("level", &LevelLoader::level);
    }

    /// The level's scene, with its context root. Must be set.
    engine::AssetKey level;

    void CheckAuthoring() const override;

protected:
    /// Starts the level's load; a level that cannot be loaded is reported by the scene loader.
    void Awake() override;
};

}  // namespace Client
