/*
 * Checks which sounds the game's events ask for, that the sounds can be loaded, and that muting
 * lasts. Each test builds a GameRun on the fixture's save, drives it with console commands and
 * reads the result from the runtime's audio.
 */
#include "Client/Root/GameRun.h"
#include "Client/Services/SoundService.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Client {
namespace {

// Finds the effect by the key SoundService gives the sound. The -1 keeps a sound that was never
// requested apart from one listed with a count of zero.
int Plays(const engine::Runtime& runtime, Sound sound) {
    for (const engine::Audio::Effect& effect : runtime.audio.effects()) {
        if (effect.key == SoundService::KeyOf(sound)) {
            return effect.plays;
        }
    }
    return -1;  // never asked for
}

using SoundServiceTest = GameRunTest;

TEST_F(SoundServiceTest, TheEconomyIsHeardAsItHappens) {
    GameRun run(save);
    engine::Console& console = run.runtime.console;
    // The steps share one run and their order matters: plays is the running total of that sound
    // after the line, not the number added by it. The second Unlock therefore still expects 1.
    const struct {
        const char* line;
        Sound sound;
        int plays;
    } steps[] = {
        {"AddItem Items/Cash 50", Sound::CashPickup, 1},
        {"AddItem Items/Cash -5", Sound::CashPickup, 1},  // a payment is no pickup
        {"Pay Buildings/Bar 5", Sound::PaymentStep, 1},
        {"Unlock Buildings/Bar", Sound::Purchase, 1},
        {"Unlock Buildings/Bar", Sound::Purchase, 1},  // bought already: nothing paid
        {"SetParameterLevel PlayerParameters/StackCapacity 1", Sound::Upgrade, 1},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(console.Execute(step.line).ok) << step.line;
        EXPECT_EQ(Plays(run.runtime, step.sound), step.plays) << step.line;
    }
    // Unlocking and raising a parameter must not have added payment sounds.
    EXPECT_EQ(Plays(run.runtime, Sound::PaymentStep), 1);
}

TEST_F(SoundServiceTest, EveryEffectIsAReadableSoundOfTheAssets) {
    GameRun run(save);
    ASSERT_TRUE(run.runtime.audio.Open(engine::AudioOutput::Dummy));
    // Walks the enum by number, so it relies on values without gaps from 0 and on BeachClean being
    // the last. A sound added after it would not be covered.
    for (int sound = 0; sound <= static_cast<int>(Sound::BeachClean); ++sound) {
        EXPECT_TRUE(run.runtime.audio.Load(SoundService::KeyOf(static_cast<Sound>(sound))))
            << SoundService::KeyOf(static_cast<Sound>(sound));
    }
}

TEST_F(SoundServiceTest, MutingIsKeptForTheNextRun) {
    {
        // The inner scope ends the first run before the next one starts on the same save. The
        // refused "loud" must leave the muting as it was.
        GameRun run(save);
        EXPECT_FALSE(run.runtime.audio.muted());
        ASSERT_TRUE(run.runtime.console.Execute("SetMuted on").ok);
        ExpectRefused(run.runtime.console, {{"SetMuted loud", "neither on nor off"}});
    }
    GameRun next(save);
    EXPECT_TRUE(next.runtime.audio.muted());
    ASSERT_TRUE(next.runtime.console.Execute("SetMuted off").ok);
    EXPECT_FALSE(next.runtime.audio.muted());
}

}  // namespace
}  // namespace Client
