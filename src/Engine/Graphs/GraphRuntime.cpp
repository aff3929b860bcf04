/*
 * Keeps the list of graph owners for one scene graph and steps them in turn. Owners may come and
 * go while a step runs, so during a pass removal only blanks an entry, and the list is compacted
 * afterwards.
 */
#include "Engine/Graphs/GraphRuntime.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphError.h"
#include "Engine/Graphs/GraphOwner.h"

#include <algorithm>
#include <exception>

namespace engine::graphs {

// Members are built in declaration order: the task registry needs the value types, and the assets
// need both.
GraphRuntime::GraphRuntime(SceneGraph& graph, const AssetCatalog& catalog)
    : tasks_(valueTypes_),
      assets_(catalog, valueTypes_, tasks_),
      served_(graph, *this, "this scene graph has a graph runtime already") {}

GraphRuntime::~GraphRuntime() {
    // The stop hooks run below: an owner they start must not attach to a runtime going away.
    served_.Withdraw();
    for (GraphOwner* owner : owners_) {
        if (owner) {
            owner->ForgetRuntime();
        }
    }
}

void GraphRuntime::Update() {
    updating_ = true;
    // The count is fixed up front, so owners added during the pass wait for the next. Indexing
    // survives a reallocation by Add, which iterators would not.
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
        // Erasing nulls keeps the remaining owners in creation order.
        std::erase(owners_, nullptr);
        holes_ = false;
    }
}

std::size_t GraphRuntime::ownerCount() const {
    return static_cast<std::size_t>(
        std::count_if(owners_.begin(), owners_.end(), [](const GraphOwner* o) { return o; }));
}

GraphRuntime& GraphRuntime::Of(const SceneGraph& graph) {
    if (GraphRuntime* runtime = GraphService<GraphRuntime>::Find(graph)) {
        return *runtime;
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
    // Erasing during a pass would shift later owners down, so one would be skipped and the fixed
    // count would overrun.
    if (updating_) {
        *found = nullptr;
        holes_ = true;
    } else {
        owners_.erase(found);
    }
}

}  // namespace engine::graphs
