// Tweens whose targets go away: they end silently and never touch what was freed (run under
// AddressSanitizer, a write through a stale pointer fails the run).

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "TweensFixture.h"

#include <gtest/gtest.h>

namespace engine::tween_test {
namespace {

TEST_F(TweensTest, ATweenWhoseObjectIsDestroyedEndsSilentlyWithItsChildrenAndFloats) {
    GameObject& crate = Object("Crate");
    GameObject& lid = Object("Lid", &crate.transform());
    ui::Image& label = lid.AddComponent<ui::Image>();
    ui::CanvasGroup& group = crate.AddComponent<ui::CanvasGroup>();
    int callbacks = 0;
    const Tween move =
        tweens.LocalMove(crate.transform(), {5, 0, 0}, 1).OnComplete([&callbacks] { ++callbacks; });
    tweens.Fade(label, 0, 1).OnUpdate([&callbacks] { ++callbacks; });
    // A setter pointing into the object it is owned by.
    tweens.Float(crate, 1, 0, 1, [&group](float alpha) { group.alpha = alpha; });
    Transform& bystander = Object("Bystander").transform();
    const Tween other = tweens.LocalMove(bystander, {1, 0, 0}, 1);

    Frame();
    const int seen = callbacks;
    world.graph.Destroy(crate);
    Frame();  // still alive this frame, removed at its end
    EXPECT_EQ(callbacks, seen + 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.activeCount(), 1u);
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(callbacks, seen + 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(bystander.localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(TweensTest, ATweenOfADestroyedComponentEndsWhileItsObjectTweensOn) {
    GameObject& panel = Object("Panel");
    ui::CanvasGroup& group = panel.AddComponent<ui::CanvasGroup>();
    const Tween fade = tweens.Fade(group, 0, 1);
    const Tween move = tweens.LocalMove(panel.transform(), {0, 4, 0}, 1);
    Frame();
    world.graph.Destroy(group);
    Frame();
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0, 4, 0));
}

}  // namespace
}  // namespace engine::tween_test
