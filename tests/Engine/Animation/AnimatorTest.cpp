// The animator: parameters by name and identifier, unknown ones ignored, each kind of condition,
// triggers, exit times, playback speed, enabling, and what a failed controller leaves.

#include "AnimationTestWorld.h"
#include "Engine/Core/Log.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using AnimatorTest = AnimationTestWorld;

// Every parameter type, and a default state "Idle" two seconds long.
std::string ControllerWith(const std::string& states, const std::string& transitions) {
    // The comma after Idle is fixed, so states must hold at least one state or the JSON is
    // invalid; transitions may be empty. Go has no default and starts unset. Tests rely on these
    // values: Speed 0.5, Count 2, On true.
    return R"({ "parameters": [ { "name": "Speed", "type": "float", "default": 0.5 },
                                { "name": "Count", "type": "int", "default": 2 },
                                { "name": "On", "type": "bool", "default": true },
                                { "name": "Go", "type": "trigger" } ],
                "states": [ { "name": "Idle", "length": 2 }, )" +
           states + R"( ], "transitions": [ )" + transitions + " ] }";
}

// The debug log's lines while it lives, with the debug level on.
class DebugLines {
public:
    // The old level is saved in the initializer list, before the body lowers it, so the destructor
    // can put it back.
    DebugLines() : level_(MinimumLogLevel()) {
        SetMinimumLogLevel(LogLevel::Debug);
        // The listener holds a pointer to this object, so the object must stay where it is until
        // the destructor removes the listener.
        id_ = AddLogListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Debug) {
                // The text arrives as a view, so it is copied into a string that outlives the
                // call.
                lines.emplace_back(text);
            }
        });
    }
    ~DebugLines() {
        // Removed before the members are destroyed, so a later log line cannot write into a dead
        // vector.
        RemoveLogListener(id_);
        SetMinimumLogLevel(level_);
    }
    std::vector<std::string> lines;

private:
    LogLevel level_;
    // The handle from AddLogListener, kept because removal needs it.
    int id_ = 0;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreTheSameByNameAndById) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })", ""));
    Animator& animator = AddAnimator("animators/Test");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 2);
    EXPECT_TRUE(animator.GetBool("On"));
    // A trigger is read through GetBool, which shows whether it is still waiting.
    EXPECT_FALSE(animator.GetBool("Go"));

    // Values are written by identifier and read by name, or the other way round, so a mismatch
    // between the two lookups would show as an unchanged default.
    animator.SetFloat(Animator::StringToHash("Speed"), 0.75f);
    animator.SetInteger("Count", -4);
    animator.SetBool(Animator::StringToHash("On"), false);
    animator.SetTrigger("Go");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.75f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Count")), -4);
    EXPECT_FALSE(animator.GetBool("On"));
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Go")));
    animator.ResetTrigger(Animator::StringToHash("Go"));
    EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreIgnoredWithOneDebugLineEach) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })", ""));
    Animator& animator = AddAnimator("animators/Test");
    // Made after the animator, so that lines logged while it was set up are not among those
    // compared below.
    DebugLines debug;
    animator.SetFloat("Nope", 3.0f);
    // The second write and the read after it name the same missing parameter and add no line: the
    // six bad calls here give four lines, one for each distinct problem.
    animator.SetFloat("Nope", 4.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Nope"), 0.0f);
    animator.SetBool("Speed", true);  // a float
    animator.SetTrigger("Count");     // an int
    // An identifier cannot be turned back into a name, so the message shows the number itself.
    animator.SetInteger(12345, 1);
    // The refused SetBool and SetTrigger must leave the stored values alone, so both parameters
    // still have their defaults.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 2);
    EXPECT_EQ(debug.lines, (std::vector<std::string>{
                               "animator on 'Figure' (animators/Test): no parameter \"Nope\", "
                               "ignored",
                               "animator on 'Figure' (animators/Test): parameter \"Speed\" is a "
                               "float, not a bool; ignored",
                               "animator on 'Figure' (animators/Test): parameter \"Count\" is an "
                               "int, not a trigger; ignored",
                               "animator on 'Figure' (animators/Test): no parameter with "
                               "identifier 12345, ignored",
                           }));
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, EachKindOfConditionLeavesTheStateOnlyWhenItHolds) {
    // Each row has one setup under which the condition holds and one under which it fails. An
    // empty lambda means the default already gives that result. Several failing setups sit exactly
    // on the limit: Speed 0.5 is neither greater nor less than 0.5, and Count 3 is not greater
    // than 3, so both comparisons are strict.
    const struct {
        std::string condition;
        std::function<void(Animator&)> holds;
        std::function<void(Animator&)> fails;
    } cases[] = {
        {R"({ "parameter": "Speed", "greater": 0.5 })",
         [](Animator& a) { a.SetFloat("Speed", 0.6f); }, [](Animator&) {}},
        {R"({ "parameter": "Speed", "less": 0.5 })", [](Animator& a) { a.SetFloat("Speed", 0.4f); },
         [](Animator&) {}},
        {R"({ "parameter": "Count", "equals": 3 })", [](Animator& a) { a.SetInteger("Count", 3); },
         [](Animator& a) { a.SetInteger("Count", 4); }},
        {R"({ "parameter": "Count", "greater": 3 })", [](Animator& a) { a.SetInteger("Count", 4); },
         [](Animator& a) { a.SetInteger("Count", 3); }},
        {R"({ "parameter": "Count", "less": 2 })", [](Animator& a) { a.SetInteger("Count", 1); },
         [](Animator&) {}},
        {R"({ "parameter": "On", "is": true })", [](Animator&) {},
         [](Animator& a) { a.SetBool("On", false); }},
        {R"({ "parameter": "On", "is": false })", [](Animator& a) { a.SetBool("On", false); },
         [](Animator&) {}},
        {R"({ "parameter": "Go" })", [](Animator& a) { a.SetTrigger("Go"); }, [](Animator&) {}},
    };
    const std::size_t count = std::size(cases);
    for (std::size_t i = 0; i < count; ++i) {
        // Each condition gets its own key, Case0 to Case7, because a controller is cached under
        // its key and a reused key would give back the first one.
        WriteController("Case" + std::to_string(i),
                        ControllerWith(R"({ "name": "Next", "length": 1 })",
                                       R"({ "from": "Idle", "to": "Next", "conditions": [ )" +
                                           cases[i].condition + " ] }"));
    }
    std::vector<Animator*> holding;
    std::vector<Animator*> failing;
    for (std::size_t i = 0; i < count; ++i) {
        // Both animators use the same controller, so the pair also shows that parameter values
        // belong to the animator and not to the shared controller.
        holding.push_back(&AddAnimator("animators/Case" + std::to_string(i)));
        failing.push_back(&AddAnimator("animators/Case" + std::to_string(i)));
        cases[i].holds(*holding.back());
        cases[i].fails(*failing.back());
    }
    // One step moves the whole world, so each pair is judged at the same moment, after all
    // parameters are set.
    Step();
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(holding[i]->GetCurrentAnimatorStateInfo(0).IsName("Next"))
            << cases[i].condition;
        EXPECT_TRUE(failing[i]->GetCurrentAnimatorStateInfo(0).IsName("Idle"))
            << cases[i].condition;
    }
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesItAndIsUsedOnce) {
    // Next plays half a cycle and returns; only Idle listens to the trigger.
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })",
                                           R"({ "from": "Idle", "to": "Next",
                                                "conditions": [ { "parameter": "Go" } ] },
                                              { "from": "Next", "to": "Idle", "exitTime": 0.5 })"));
    Animator& animator = AddAnimator("animators/Test");
    animator.SetTrigger("Go");
    // The transition is taken at the end of this step, so Next begins at time 0 and the later
    // steps count from there.
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Next"));
    EXPECT_FALSE(animator.GetBool("Go")) << "used by the transition";

    animator.SetTrigger("Go");  // nothing in Next listens: it waits
    // Next is now at 0.3 of its one-second cycle, short of the exit time 0.5, so it stays and the
    // trigger is untouched.
    Step(0.3);
    EXPECT_TRUE(animator.GetBool("Go"));
    // At 0.6 the exit time has passed and Next returns to Idle. A step takes one transition at
    // most here: the waiting trigger is used in the next step, not in this one.
    Step(0.3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Next")) << "the waiting trigger";
    // Two steps of 0.3 again pass the exit time and lead back to Idle. The extra step after them
    // is the one in which a trigger that was still set would lead to Next once more.
    Step(0.3);
    Step(0.3);
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "used only once";
}

TEST_F(AnimatorTest, AnExitTimeCountsCyclesAndJoinsTheConditions) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })",
                                           R"({ "from": "Idle", "to": "Next", "exitTime": 1.5,
                                                "conditions": [ { "parameter": "On", "is": true } ] })"));
    Animator& animator = AddAnimator("animators/Test");
    for (int i = 0; i < 29; ++i) {
        Step();  // 2.9 s of a 2 s looping state: 1.45 cycles
    }
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The time of a looping state is not wrapped to the range 0 to 1. It keeps counting whole
    // cycles, which is what lets an exit time be greater than 1.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.45f, 1e-4f);
    animator.SetBool("On", false);
    // This brings the state to 3.1 s, or 1.55 cycles, beyond the exit time of 1.5, so only the
    // false condition holds it back.
    Step(0.2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"))
        << "time alone is not enough";
    animator.SetBool("On", true);
    // The exit time is a threshold and not a single moment: it was passed in the step before, and
    // the transition is still taken now that the condition holds.
    Step();
    // The step moves time first and then looks at transitions, so the new state has not used any
    // of this step's 0.1 s.
    const AnimatorStateInfo next = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Next"));
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.0f) << "a new state starts at its beginning";
}

TEST_F(AnimatorTest, AnyStateTransitionsTakeTheFirstThatHoldsAndNeverReenterTheirTarget) {
    WriteController("Test", ControllerWith(R"({ "name": "First", "length": 1 },
                                              { "name": "Second", "length": 1 })",
                                           R"({ "from": "any", "to": "First",
                                                "conditions": [ { "parameter": "On", "is": true } ] },
                                              { "from": "Idle", "to": "Second",
                                                "conditions": [ { "parameter": "On", "is": true } ] })"));
    Animator& animator = AddAnimator("animators/Test");
    // Both transitions hold in this step, so the order in the file decides: the one from any state
    // comes first and wins over the one from Idle.
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("First")) << "listed first";
    // On stays true, so the transition from any state would hold in each further step. Entering
    // First again would raise this count and also set its time back to 0, where the two steps
    // should bring it to 0.2.
    const std::uint32_t entries = animator.stateEntryCount();
    Step();
    Step();
    EXPECT_EQ(animator.stateEntryCount(), entries);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, PlaybackSpeedIsTheStateSpeedTimesItsParameterTimesTheAnimatorSpeed) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })", ""));
    WriteController("Scaled", R"({ "parameters": [ { "name": "Multiplier", "type": "float" } ],
                                   "states": [ { "name": "Build", "length": 4, "speed": 0.5,
                                                 "loop": false,
                                                 "speedParameter": "Multiplier" } ] })");
    Animator& plain = AddAnimator("animators/Test");
    Animator& scaled = AddAnimator("animators/Scaled");
    scaled.SetFloat("Multiplier", 3.0f);
    scaled.speed = 2.0f;
    // Idle has speed 1 and lasts 2 s, so the plain animator is at 0.25 / 2 = 0.125.
    Step(0.25);
    EXPECT_NEAR(plain.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-5f);
    const AnimatorStateInfo info = scaled.GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 4.0f) << "the authored length, whatever the speed";
    // The info reports the state's own speed and its parameter separately; the animator's speed of
    // 2 appears in neither and shows only in how far time has moved.
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 3.0f);
    EXPECT_FALSE(info.loop);
    // This works out to 0.1875 of the four-second state.
    EXPECT_NEAR(info.normalizedTime, 0.25f * 0.5f * 3.0f * 2.0f / 4.0f, 1e-5f);

    // The step would move time by 0.25 * 0.5 * -10 * 2 / 4 = -0.625, from 0.1875 to below zero, so
    // it is held at 0.
    scaled.SetFloat("Multiplier", -10.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f)
        << "played backwards, it waits at the start";
    // Layer 0 is the only one; another index throws instead of returning an empty info.
    EXPECT_THROW(scaled.GetCurrentAnimatorStateInfo(1), std::out_of_range);
}

TEST_F(AnimatorTest, TheCastleBuildLastsAsLongAsItsMultiplierSaysAndGoesDownOnTheTrigger) {
    CopyGameController("Castle");
    Animator& castle = AddAnimator("animators/Castle");
    const float buildTime = 4.0f;
    // The animator is already in its first state before any step, so its length can be read here.
    // Dividing it by the wanted time makes the build last that long whatever length the controller
    // gives: 39 steps of 0.1 s are 3.9 of 4 s, or 0.975.
    castle.SetFloat("Multiplier", castle.GetCurrentAnimatorStateInfo(0).length / buildTime);
    for (int i = 0; i < 39; ++i) {
        Step();
    }
    EXPECT_NEAR(castle.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.975f, 1e-4f);
    castle.SetTrigger("Down");
    EXPECT_TRUE(castle.GetCurrentAnimatorStateInfo(0).IsName("Build"))
        << "the trigger is taken at the next step";
    Step();
    EXPECT_TRUE(castle.GetCurrentAnimatorStateInfo(0).IsName("Down"));
}

TEST_F(AnimatorTest, ADisabledAnimatorStaysAndStartsOverWhenEnabledAgain) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })",
                                           R"({ "from": "Idle", "to": "Next",
                                                "conditions": [ { "parameter": "Go" } ] })"));
    Animator& animator = AddAnimator("animators/Test");
    Step();
    animator.SetEnabled(false);
    // Set while the animator is disabled, these two must neither cause a transition now nor
    // survive being enabled again.
    animator.SetTrigger("Go");
    animator.SetFloat("Speed", 2.0f);
    Step();
    Step();
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // The single step before disabling gave 0.1 / 2 = 0.05, and the two after it added nothing.
    EXPECT_NEAR(info.normalizedTime, 0.05f, 1e-5f);

    // Enabling takes effect at once, without a step: the state is back at its beginning, Speed at
    // its default and the trigger cleared.
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(animator.GetBool("Go"));
    // Time is at 0 after the restart, so a step that still reached this animator would show as
    // 0.05.
    animator.gameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f)
        << "an inactive object's animator stays too";
}

TEST_F(AnimatorTest, AClonePlaysOnItsOwn) {
    WriteController("Test", ControllerWith(R"({ "name": "Next", "length": 1 })",
                                           R"({ "from": "Idle", "to": "Next",
                                                "conditions": [ { "parameter": "Go" } ] })"));
    Animator& original = AddAnimator("animators/Test");
    Animator& clone = *graph.Instantiate(original.gameObject()).GetComponent<Animator>();
    // Only the clone's trigger is set. If the two shared their parameters, the original would
    // leave Idle in the same step.
    clone.SetTrigger("Go");
    Step();
    EXPECT_TRUE(clone.GetCurrentAnimatorStateInfo(0).IsName("Next"));
    EXPECT_TRUE(original.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(runtime().controllers().size(), 1u) << "one controller shared";
}

TEST_F(AnimatorTest,
       AControllerThatFailsToLoadIsLoggedEndsTheRunAndLeavesAnAnimatorThatDoesNothing) {
    // The JSON itself is well formed; it is the length of 0 that is refused, so the error can name
    // the state and the field.
    WriteController("Broken", R"({ "states": [ { "name": "A", "length": 0 } ] })");
    int assetErrors = 0;
    // The callback must be in place before the animators are added, because the controller is
    // loaded during AddAnimator and both errors are counted before any step.
    runtime().onAssetError = [&assetErrors] { ++assetErrors; };
    Animator& broken = AddAnimator("animators/Broken");
    Animator& missing = AddAnimator("animators/Nowhere");
    EXPECT_EQ(assetErrors, 2) << "the run ends on each";
    ASSERT_EQ(errors.size(), 2u);
    // Only the part from the file name on is compared, so whatever stands before it in the message
    // is left open.
    EXPECT_NE(errors[0].find("Broken.json: states[0] \"A\", field \"length\": expected a positive "
                             "number of seconds, got 0"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[1],
              "Awake of Animator on 'Figure' failed: cannot load animator controller "
              "'animators/Nowhere': no asset has this key");
    // Setters, steps and state queries must all work without a controller. Layer 0 still answers,
    // with an info that stands for no state, so game code need not check for the failure.
    for (Animator* animator : {&broken, &missing}) {
        EXPECT_EQ(animator->runtimeController(), nullptr);
        animator->SetBool("On", true);
        Step();
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.shortNameHash, 0);
        EXPECT_FALSE(info.IsName(""));
    }
}

}  // namespace
}  // namespace engine::test
