/*
 * Exercises the tween manager one frame at a time: a test starts tweens, steps the world with
 * Frame, then compares the targets, the callbacks made and the state of the handles. A default
 * frame lasts 0.25 seconds, so a tween of one second is half way after two frames and over after
 * four. Linear easing is set where a value on the way is checked, which makes the expected number
 * a plain fraction of the distance. Handles can still be asked and used after their tween has
 * ended.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/LogCapture.h"
#include "TweensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::tween_test {
namespace {

using Lines = std::vector<std::string>;

// The angle of the rotation from one to the other is twice the arc cosine of the dot product: 1
// gives 0 degrees, about 0.7071 gives 90. The absolute value is there because q and -q are the
// same rotation, and the cap at 1 because a dot product rounded slightly above it would make acos
// return NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

template <class V>
bool Close(const V& a, const V& b) {
    return glm::distance(a, b) < 1e-5f;
}

TEST_F(TweensTest, EveryKindWritesItsTargetHalfWayAndLandsOnItsEndValue) {
    GameObject& parent = Object("Parent");
    parent.transform().SetPosition({10, 0, 0});
    // The parent is moved and turned so that world and local values differ; a tween that mixed
    // them up would miss the values below.
    parent.transform().SetRotation(QuatFromEulerDegrees({0, 90, 0}));
    Transform& mover = Object("Mover", &parent.transform()).transform();
    Transform& local = Object("Local").transform();
    Transform& lift = Object("Lift").transform();
    lift.SetLocalPosition({5, 0, 7});
    Transform& turner = Object("Turner", &parent.transform()).transform();
    Transform& grower = Object("Grower").transform();
    GameObject& panel = Object("Panel");
    ui::RectTransform& rect = ui::RectTransform::Require(panel);
    ui::CanvasGroup& group = panel.AddComponent<ui::CanvasGroup>();
    ui::Image& faded = Object("Faded").AddComponent<ui::Image>();
    faded.color = {0.1f, 0.2f, 0.3f, 1.0f};
    ui::Image& tinted = Object("Tinted").AddComponent<ui::Image>();
    tinted.color = {0, 0, 0, 1};
    float value = 0.0f;

    const Tween started[] = {
        tweens.Move(mover, {12, 2, 0}, 1),
        tweens.LocalMove(local, {2, 4, 6}, 1),
        tweens.LocalMoveY(lift, 4, 1),
        tweens.Rotate(turner, glm::quat(1, 0, 0, 0), 1),
        tweens.Scale(grower, 3, 1),
        tweens.AnchorMove(rect, {100, 50}, 1),
        tweens.Resize(rect, {200, 300}, 1),
        tweens.Fade(group, 0, 1),
        tweens.Fade(faded, 0.2f, 1),
        tweens.Color(tinted, {1, 1, 1, 0}, 1),
        tweens.Float(panel, 10, 20, 1, [&value](float v) { value = v; }),
    };
    // The loop works on copies of the handles, which is enough because a handle refers to its
    // tween instead of containing it.
    for (Tween tween : started) {
        tween.SetEase(Ease::Linear);
    }
    Frame();
    Frame();
    // In world space: the mover starts at its parent's place, (10, 0, 0), and is half way to (12,
    // 2, 0).
    EXPECT_TRUE(Close(mover.position(), glm::vec3(11, 1, 0)));
    EXPECT_EQ(local.localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(lift.localPosition(), glm::vec3(5, 2, 7));
    // The turner starts with its parent's 90 degrees and heads for no rotation in the world, so 45
    // are left.
    EXPECT_NEAR(DegreesBetween(turner.rotation(), QuatFromEulerDegrees({0, 45, 0})), 0, 0.1);
    EXPECT_EQ(grower.localScale(), glm::vec3(2));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(50, 25));
    // The size starts at (100, 100), so half way to (200, 300) is (150, 200).
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(150, 200));
    EXPECT_EQ(group.alpha, 0.5f);
    // Only alpha moves, from 1 to 0.2, with 0.6 in the middle; the other three channels keep their
    // values.
    EXPECT_TRUE(Close(faded.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.6f)));
    EXPECT_TRUE(Close(tinted.color, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(value, 15.0f);

    lift.SetLocalPosition({6, lift.localPosition().y, 8});  // the height tween leaves x and z
    Frame();
    Frame();
    EXPECT_TRUE(Close(mover.position(), glm::vec3(12, 2, 0)));
    EXPECT_EQ(local.localPosition(), glm::vec3(2, 4, 6));
    EXPECT_EQ(lift.localPosition(), glm::vec3(6, 4, 8));
    EXPECT_NEAR(DegreesBetween(turner.rotation(), glm::quat(1, 0, 0, 0)), 0, 0.1);
    EXPECT_EQ(grower.localScale(), glm::vec3(3));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(100, 50));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(200, 300));
    EXPECT_EQ(group.alpha, 0.0f);
    // Exact, unlike the check half way: the last step must land on the end value with no rounding
    // left over.
    EXPECT_EQ(faded.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.2f));
    EXPECT_EQ(tinted.color, glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(value, 20.0f);
    for (const Tween& tween : started) {
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, ADelayedTweenWaitsThenStartsFromWhereItsTargetIsByThen) {
    Transform& box = Object("Box").transform();
    const Tween tween = tweens.LocalMove(box, {4, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frame();
    EXPECT_EQ(box.localPosition(), glm::vec3(0));
    box.SetLocalPosition({2, 0, 0});
    Frame();  // the delay is over: it starts from 2
    EXPECT_EQ(box.localPosition(), glm::vec3(2, 0, 0));
    // A quarter of the way from 2 to 4 is 2.5. Had the start been taken when the tween was made,
    // at 0, this would be 1.
    Frame();
    EXPECT_EQ(box.localPosition(), glm::vec3(2.5f, 0, 0));
    Frame();
    Frame();
    // The delay takes two frames and the move four more, so after five frames in all the tween
    // must still be running.
    EXPECT_TRUE(tween.IsActive());
    Frame();
    EXPECT_EQ(box.localPosition(), glm::vec3(4, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, CompleteJumpsToTheEndKillStopsWhereItIsAndTargetsNameWhatTheyWrite) {
    GameObject& a = Object("A");
    ui::CanvasGroup& group = a.AddComponent<ui::CanvasGroup>();
    float value = 0.0f;
    Lines lines;
    const Tween moveA = tweens.LocalMove(a.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    // The delay of 2 seconds keeps this tween waiting when it is completed below, after a single
    // frame.
    tweens.Fade(group, 0, 1).SetDelay(2).OnComplete([&lines] { lines.push_back("fade"); });
    tweens.Float(a, 0, 1, 1, [&value](float v) { value = v; });
    Transform& b = Object("B").transform();
    Tween moveB = tweens.Scale(b, 5, 1).OnComplete([&lines] { lines.push_back("b"); });
    Frame();

    // Counts one, since tweens are matched by exactly what they were started on: the fade belongs
    // to the group and the float to the object, though all three share one GameObject.
    EXPECT_EQ(tweens.Kill(a.transform()), 1);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(tweens.IsTweening(a.transform()));
    EXPECT_TRUE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(group));
    // Completing a tween still waiting out its delay starts it and lands it.
    EXPECT_EQ(tweens.Complete(group), 1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(tweens.Kill(a), 1);  // the float it owns
    EXPECT_FALSE(tweens.IsTweening(a));
    moveB.Complete();
    // Completing again, or killing afterwards, must do nothing, so "b" appears only once in the
    // lines.
    moveB.Complete();
    moveB.Kill();
    EXPECT_EQ(b.localScale(), glm::vec3(5));
    EXPECT_EQ(lines, (Lines{"fade", "b"}));

    // The float runs on the default ease, so its value after one frame is noted here instead of
    // being worked out.
    const float stoppedAt = value;
    Frame();
    // A quarter of the way to 10, where the move stood when it was killed.
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(2.5f, 0, 0));
    EXPECT_EQ(value, stoppedAt);
    EXPECT_EQ(tweens.activeCount(), 0u);
    // A handle that was never given a tween must accept the same calls.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    Transform& menu = Object("Menu").transform();
    Transform& field = Object("Field").transform();
    const Tween unscaled = tweens.Scale(menu, 2, 0.5f).SetUnscaledTime();
    const Tween scaled = tweens.Scale(field, 2, 0.5f);
    world.time.SetTimeScale(0);
    // Two frames add up to the 0.5 seconds of both tweens, but with the scale at zero that time
    // passes only for the unscaled one.
    Frame();
    Frame();
    EXPECT_EQ(menu.localScale(), glm::vec3(2));
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(field.localScale(), glm::vec3(1));
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweensTest, AJumpHopsToItsHeightAboveTheWayAndLandsExactlyOnTheTarget) {
    Transform& ball = Object("Ball").transform();
    ball.SetPosition({1, 0, 1});
    const glm::vec3 to{5, 2, 1};
    tweens.Jump(ball, to, 3, 2, 1).SetEase(Ease::Linear);
    float highest[2] = {0, 0};
    // Stops one frame short of the end, at 63 of 64, so that the landing can be checked
    // separately. Steps of 1/64 are exact in binary, so t does not drift from the time the tween
    // has seen.
    for (int frame = 1; frame < 64; ++frame) {
        Frame(1.0 / 64);
        const float t = frame / 64.0f;
        const float above = ball.position().y - 2 * t;  // over the straight way up to 2
        // Frames 1 to 31 belong to the first hop and 32 to 63 to the second. The middles of the
        // hops fall on frames 16 and 48, so the full height is really sampled.
        highest[frame < 32 ? 0 : 1] = std::max(highest[frame < 32 ? 0 : 1], above);
        if (frame == 32) {
            EXPECT_NEAR(above, 0, 1e-5) << "between the hops";
        }
        EXPECT_NEAR(ball.position().x, 1 + 4 * t, 1e-4);
    }
    EXPECT_NEAR(highest[0], 3, 1e-4);
    EXPECT_NEAR(highest[1], 3, 1e-4);
    Frame(1.0 / 64);
    EXPECT_EQ(ball.position(), to);
    EXPECT_FALSE(tweens.IsTweening(ball));
}

TEST_F(TweensTest, CallbacksComeInOrderAndAChainedTweenStartsAtTheNextUpdate) {
    Transform& box = Object("Box").transform();
    Lines lines;
    tweens.LocalMove(box, {1, 0, 0}, 0.5f)
        .SetDelay(0.3f)
        .OnStart([&lines] { lines.push_back("start"); })
        .OnUpdate([&lines] { lines.push_back("update"); })
        .OnComplete([this, &box, &lines] {
            lines.push_back("complete");
            // Starts a tween from inside the manager's own update; it must wait for the next one,
            // so "next" may not appear yet.
            tweens.LocalMove(box, {0, 0, 0}, 0.25f).OnStart([&lines] { lines.push_back("next"); });
        });
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    // The tween is still waiting at 0.25 s, starts at 0.5 s with 0.2 s already behind it, stands
    // at 0.45 s in the third frame and passes its 0.5 s in the fourth, which makes three updates.
    EXPECT_EQ(lines, (Lines{"start", "update", "update", "update", "complete"}));
    EXPECT_TRUE(tweens.IsTweening(box));
    Frame();
    EXPECT_EQ(lines.back(), "next");
    // One frame is as long as the whole chained tween, so it starts and lands within it.
    EXPECT_EQ(box.localPosition(), glm::vec3(0));
}

TEST_F(TweensTest, ATweenKilledOrFailingInItsOwnCallbackEndsAloneWithoutCompleting) {
    test_support::LogCapture log;
    Transform& box = Object("Box").transform();
    Lines lines;
    Tween killed = tweens.LocalMove(box, {1, 0, 0}, 1);
    // The lambda holds a reference to the handle, so killed has to outlive the tween's last
    // callback.
    killed.OnUpdate([&killed, &lines] {
        lines.push_back("update");
        killed.Kill();
    });
    killed.OnComplete([&lines] { lines.push_back("complete"); });
    tweens.Scale(box, 2, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    const Tween other = tweens.LocalRotate(box, QuatFromEulerDegrees({0, 90, 0}), 1);
    Frame();
    // A second frame shows that neither callback is called again: one "update" and one logged
    // error remain.
    Frame();
    EXPECT_EQ(lines, Lines{"update"});
    EXPECT_EQ(log.errors, Lines{"a tween's callback failed, the tween ends: broken"});
    EXPECT_TRUE(other.IsActive());
    // All three tweens write to the same transform, yet only the rotation is left, so a failure
    // must not spread to its neighbours.
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweensTest, RefusesBadTimesAndTargetsOutsideTheLiveWorld) {
    Transform& box = Object("Box").transform();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(tweens.LocalMove(box, {1, 0, 0}, -1), std::invalid_argument);
    // NaN needs its own check because comparing it with zero is false either way, so a plain test
    // for negative times would let it pass.
    EXPECT_THROW(tweens.LocalMove(box, {1, 0, 0}, nan), std::invalid_argument);
    // The move itself is valid here; the exception comes from SetDelay.
    EXPECT_THROW(tweens.LocalMove(box, {1, 0, 0}, 1).SetDelay(-0.5f), std::invalid_argument);
    EXPECT_THROW(tweens.Jump(box, {1, 0, 0}, 2, 0, 1), std::invalid_argument);
    GameObject& detached = world.graph.CreateDetached("Template");
    EXPECT_THROW(tweens.Scale(detached.transform(), 2, 1), std::invalid_argument);
    // The object was never attached to a scene, so the test destroys it itself.
    world.graph.DestroyDetached(detached);
}

}  // namespace
}  // namespace engine::tween_test
