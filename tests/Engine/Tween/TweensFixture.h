#pragma once
// A bare world with a tween manager, updated where the frame loop updates it.

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::tween_test {

class TweensTest : public testing::Test {
protected:
    /// One frame of `seconds` (0.25 s steps add up exactly; the clock caps a frame at 1/3 s).
    void Frame(double seconds = 0.25) {
        world.Frame(seconds, [this] { tweens.Update(); });
    }
    GameObject& Object(std::string name, Transform* parent = nullptr) {
        return world.graph.CreateObject(std::move(name), parent);
    }

    test_support::BareWorld world;
    Tweens tweens{world.graph, world.time};
};

}  // namespace engine::tween_test
