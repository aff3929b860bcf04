#include "Engine/Graphs/GraphRuntime.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphError.h"
#include "Engine/Graphs/GraphOwner.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace engine::graphs {

namespace {

// Which runtime serves which scene graph. Owners are made by the scene loader with no way to
// be handed their runtime, so they look it up by the graph they live on. Main thread only.
std::vector<std::pair<const SceneGraph*, GraphRuntime*>>& Bindings() {
    static std::vector<std::pair<const SceneGraph*, GraphRuntime*>> bindings;
    return bindings;
}

}  // namespace

GraphRuntime::GraphRuntime(SceneGraph& graph, const AssetCatalog& catalog)
    : tasks_(valueTypes_), assets_(catalog, valueTypes_, tasks_) {
    auto& bindings = Bindings();
    if (std::any_of(bindings.begin(), bindings.end(),
                    [&](const auto& binding) { return binding.first == &graph; })) {
        throw std::logic_error("this scene graph has a graph runtime already");
    }
    bindings.emplace_back(&graph, this);
}

GraphRuntime::~GraphRuntime() {
    std::erase_if(Bindings(), [this](const auto& binding) { return binding.second == this; });
    for (GraphOwner* owner : owners_) {
        if (owner) {
            owner->ForgetRuntime();
        }
    }
}

void GraphRuntime::Update() {
    updating_ = true;
    const std::size_t count = owners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GraphOwner* owner = owners_[i];
        if (!owner) {
            continue;
        }
        try {
            owner->UpdateGraph();
        } catch (const std::exception& error) {
            LogError("{}: {}", owner->label(), error.what());
            owner->StopGraph(false);
        }
    }
    updating_ = false;
    if (holes_) {
        std::erase(owners_, nullptr);
        holes_ = false;
    }
}

std::size_t GraphRuntime::ownerCount() const {
    return static_cast<std::size_t>(
        std::count_if(owners_.begin(), owners_.end(), [](const GraphOwner* o) { return o; }));
}

GraphRuntime& GraphRuntime::Of(const SceneGraph& graph) {
    for (const auto& [bound, runtime] : Bindings()) {
        if (bound == &graph) {
            return *runtime;
        }
    }
    throw GraphError("no graph runtime serves this scene graph");
}

void GraphRuntime::Add(GraphOwner& owner) {
    owners_.push_back(&owner);
}

void GraphRuntime::Remove(GraphOwner& owner) {
    const auto found = std::find(owners_.begin(), owners_.end(), &owner);
    if (found == owners_.end()) {
        return;
    }
    if (updating_) {
        *found = nullptr;
        holes_ = true;
    } else {
        owners_.erase(found);
    }
}

}  // namespace engine::graphs
