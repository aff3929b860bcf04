#pragma once
// The looks of one visitor template: each spawn shows one of them, chosen at random, and hides
// the others. Authored.

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct GraphicChanger {
    std::vector<engine::GameObject*> graphics;

    static void DescribeFields(auto& fields) {
        fields.Field("graphics", &GraphicChanger::graphics);
    }
};

}  // namespace Client
