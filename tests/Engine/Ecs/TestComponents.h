#pragma once

#include <vector>

// Small components shared by the ECS store's tests.
namespace engine::ecs::test {

struct Position {
    float x;
    float y;
};

struct Velocity {
    float dx;
};

struct Frozen {};

// Holds a container and counts its resets, like the one-pass contact components do.
struct Contacts {
    std::vector<int> others;
    int resets = 0;

    void Reset() {
        others.clear();
        ++resets;
    }
};

}  // namespace engine::ecs::test
