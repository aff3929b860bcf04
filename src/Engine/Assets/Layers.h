#pragma once
// The 32 object layers and their names. Five are built in ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names more in the asset "settings/Layers":
//
//     { "layers": { "Player": 8, "Visitors": 9 } }
//
// Scene files give an object's layer as a number or by one of these names.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetCatalog;

class Layers {
public:
    static constexpr int kCount = 32;

    /// The built-in names only.
    Layers();
    /// The built-in names plus those of "settings/Layers" when the catalog has it. Throws
    /// AssetError for a malformed file, an index outside 0..31, or a name or index given twice.
    explicit Layers(const AssetCatalog& catalog);

    /// The name of layer `index`; empty when it has none or the index is outside 0..31.
    std::string_view NameOf(int index) const;
    /// The layer named `name`, or nothing.
    std::optional<int> IndexOf(std::string_view name) const;

private:
    std::array<std::string, kCount> names_;
};

}  // namespace engine
