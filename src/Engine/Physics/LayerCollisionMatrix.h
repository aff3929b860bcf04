#pragma once
// Which layers' colliders meet: a symmetric 32 x 32 table, everything meeting everything by
// default. The game lists the pairs that do not meet in the asset "settings/Physics":
//
//     { "ignoredPairs": [ ["Player", "Items"], ["Water", 9] ] }
//
// Layers are named as in "settings/Layers" or given by number; a layer may be paired with
// itself. Colliders whose layers do not meet get no contact messages and do not block each
// other; queries go by their own layer masks.

#include "Engine/Physics/PhysicsTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string_view>

namespace engine {

class AssetCatalog;
class Layers;

class LayerCollisionMatrix {
public:
    /// Every layer meets every layer.
    LayerCollisionMatrix();

    /// The matrix of "settings/Physics" when the catalog has it, else the default. Throws
    /// AssetError naming the file for a malformed one (see FromJson).
    static LayerCollisionMatrix Load(const AssetCatalog& catalog, const Layers& layers);
    /// The matrix described by `document`; `source` names it in errors. Throws AssetError for
    /// anything but an object with at most the key "ignoredPairs", an array of two-element
    /// arrays of layer names known to `layers` or numbers 0..31.
    static LayerCollisionMatrix FromJson(const nlohmann::json& document, const Layers& layers,
                                         std::string_view source);

    /// Whether colliders of layers `a` and `b` meet; false for a layer outside 0..31.
    bool Collide(int a, int b) const;
    /// Sets whether layers `a` and `b` meet (both ways). Throws std::out_of_range for a layer
    /// outside 0..31.
    void SetCollision(int a, int b, bool collide);
    /// The layers that `layer` meets; none for a layer outside 0..31.
    LayerMask MaskOf(int layer) const;

private:
    std::array<LayerMask, 32> masks_;
};

}  // namespace engine
