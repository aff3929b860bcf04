#pragma once
// One sub-stack of a character (an entry of StackParent.stacks) and the item kinds it takes.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

class StackChild {
public:
    StackChild() = default;
    StackChild(std::vector<Gannet::GNTag> itemsTag, engine::GameObject* stackObject)
        : itemsTag(std::move(itemsTag)), stackObject(stackObject) {}

    /// The item kinds routed to this sub-stack (tags of the "Items" group).
    const std::vector<Gannet::GNTag>& ItemsTag() const { return itemsTag; }
    /// The scene object carrying the sub-stack's Stack; not owned, null when not set.
    engine::GameObject* StackObject() const { return stackObject; }

    static void DescribeFields(auto& fields) {
        fields.Field("itemsTag", &StackChild::itemsTag)
            .Field("stackObject", &StackChild::stackObject);
    }

private:
    std::vector<Gannet::GNTag> itemsTag;
    engine::GameObject* stackObject = nullptr;
};

}  // namespace Client
