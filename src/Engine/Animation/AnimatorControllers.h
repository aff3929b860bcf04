#pragma once
// Animator controllers by asset key: each file is read through the asset catalog on its first
// request and shared by every animator that names it. A failed read is not kept, so a fixed file
// reads on the next request.

#include "Engine/Animation/AnimatorController.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetCatalog;

class AnimatorControllers {
public:
    explicit AnimatorControllers(const AssetCatalog& catalog) : catalog_(catalog) {}

    /// The controller of `key`. Throws AssetError for a key the catalog lacks and for a bad file.
    std::shared_ptr<const AnimatorController> Load(std::string_view key);
    /// Controllers read so far.
    std::size_t size() const { return cache_.size(); }

private:
    const AssetCatalog& catalog_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
};

}  // namespace engine
