/*
 * Switches the sound off in one run of the game and checks that a second run on the same save
 * starts muted, then unmutes. A helper runs frames until the HUD's switch is in the graph.
 */
#include "Client/Root/GameRun.h"
#include "Client/Views/SoundToggleView.h"
#include "Engine/Scene/GameObject.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using SoundToggleViewTest = GameRunTest;

// The HUD scene comes a few frames after the beach, and its views start a frame later.
SoundToggleView& SoundSwitch(GameRun& run) {
    engine::GameObject* object = nullptr;
    // The search stops at the first frame that has the object, or after 10 frames without it.
    for (int frame = 0; frame < 10 && !(object = run.runtime.graph.Find("Sound")); ++frame) {
        run.runtime.loop.RunFrame(1.0 / 60.0);
    }
    run.runtime.loop.RunFrame(1.0 / 60.0);
    EXPECT_NE(object, nullptr) << "the HUD has no sound switch";
    return *object->GetComponent<SoundToggleView>();
}

TEST_F(SoundToggleViewTest, TheHudSwitchMutesAndTheNextRunStartsMuted) {
    {
        // The inner block destroys this run before the next one opens the same save.
        GameRun run(save);
        SoundToggleView& view = SoundSwitch(run);
        EXPECT_TRUE(view.toggle->isOn());
        view.toggle->OnPointerClick({});
        EXPECT_TRUE(run.runtime.audio.muted());
        EXPECT_FALSE(view.onFace->activeSelf());
        EXPECT_TRUE(view.offFace->activeSelf());
    }
    GameRun next(save);
    SoundToggleView& view = SoundSwitch(next);
    EXPECT_FALSE(view.toggle->isOn());
    EXPECT_TRUE(next.runtime.audio.muted());
    EXPECT_TRUE(view.offFace->activeSelf());
    view.toggle->OnPointerClick({});
    EXPECT_FALSE(next.runtime.audio.muted());
}

}  // namespace
}  // namespace Client
