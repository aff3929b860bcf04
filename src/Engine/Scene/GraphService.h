#pragma once
// Which T serves which scene graph, for the parts that components must find by the graph they
// live on because the scene loader made them with no way to be handed it (the physics world,
// the UI system, the animator runtime ...). The owner holds one as a member, declared last so
// that it serves from the end of the members' construction to the start of their destruction:
//
//     GraphService<PhysicsWorld> served_{graph, *this, "this scene graph already has ..."};
//     PhysicsWorld* PhysicsWorld::Of(const SceneGraph& graph) {
//         return GraphService<PhysicsWorld>::Find(graph);
//     }
//
// One table per T, for the process; main thread only. Finding allocates nothing.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

class SceneGraph;

template <typename T>
class GraphService {
public:
    /// Makes `owner` the T of `graph`. Throws std::logic_error with `refusal` when `graph` has
    /// one already.
    GraphService(const SceneGraph& graph, T& owner, const char* refusal) : owner_(&owner) {
        if (Find(graph)) {
            throw std::logic_error(refusal);
        }
        Table().emplace_back(&graph, &owner);
    }
    ~GraphService() { Withdraw(); }
    GraphService(const GraphService&) = delete;
    GraphService& operator=(const GraphService&) = delete;

    /// Stops serving before destruction, for an owner whose destructor's body must no longer be
    /// found by what it tears down.
    void Withdraw() {
        std::erase_if(Table(), [this](const Entry& entry) { return entry.second == owner_; });
    }

    /// The T serving `graph`, or null.
    static T* Find(const SceneGraph& graph) {
        for (const auto& [served, owner] : Table()) {
            if (served == &graph) {
                return owner;
            }
        }
        return nullptr;
    }

private:
    using Entry = std::pair<const SceneGraph*, T*>;

    static std::vector<Entry>& Table() {
        static std::vector<Entry> table;
        return table;
    }

    T* owner_;
};

}  // namespace engine
