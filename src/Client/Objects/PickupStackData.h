#pragma once
// One input stack of a generator and how many items it must hold before the generator starts.

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

class PickupStackData {
public:
    PickupStackData() = default;
    PickupStackData(int pickupCount, engine::GameObject* stackObject)
        : pickupCount(pickupCount), stackObject(stackObject) {}

    /// The start threshold: items the stack must hold.
    int PickupCount() const { return pickupCount; }
    /// The scene object carrying the input Stack; not owned, null when not set.
    engine::GameObject* StackObject() const { return stackObject; }

    static void DescribeFields(auto& fields) {
        fields.Field("pickupCount", &PickupStackData::pickupCount)
            .Field("stackObject", &PickupStackData::stackObject);
    }

private:
    int pickupCount = 0;
    engine::GameObject* stackObject = nullptr;
};

}  // namespace Client
