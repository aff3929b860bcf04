/*
 * Exercises a complete runtime from outside: queued input, the replaceable key-value store, and
 * the reaction to broken assets. Input events wait in a queue until RunFrame turns them into held
 * keys and empties it. A broken asset does not throw out of LoadScene; it shows as a quit request,
 * an exit code and a logged error.
 */
#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

TEST(RuntimeTest, KeysOfAFrameAreHeldUntilReleasedAndTheQueueIsEmptiedByTheFrame) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    runtime.input.Push(KeyEvent{Key::A, true});
    runtime.input.Push(KeyEvent{Key::D, true});
    runtime.input.Push(PointerEvent{PointerPhase::Down, 0, {10, 20}});
    // D goes down and up within one frame, so the last event wins and it ends up released.
    runtime.input.Push(KeyEvent{Key::D, false});
    runtime.loop.RunFrame(0.01);

    EXPECT_TRUE(runtime.keyboard.IsDown(Key::A));
    EXPECT_FALSE(runtime.keyboard.IsDown(Key::D));
    EXPECT_TRUE(runtime.input.keys().empty());
    EXPECT_TRUE(runtime.input.pointers().empty());

    // No events arrive in this frame; A stays down because only a release ends a hold.
    runtime.loop.RunFrame(0.01);
    EXPECT_TRUE(runtime.keyboard.IsDown(Key::A));
}

TEST(RuntimeTest, TheStoreIsInMemoryUntilReplaced) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    runtime.store().SetInt("level", 3);
    EXPECT_EQ(runtime.store().GetInt("level"), 3);

    runtime.SetStore(std::make_unique<MemoryKeyValueStore>());
    // Values are not carried over from the old store.
    EXPECT_FALSE(runtime.store().Has("level"));
    EXPECT_THROW(runtime.SetStore(nullptr), std::invalid_argument);
}

TEST(RuntimeTest, ASceneNamingABrokenControllerMaterialOrGraphEndsTheRunWithOneError) {
    for (const char* scene : {"scenes/Animator", "scenes/Material", "scenes/Graph"}) {
        // Made anew for each scene, so the count of one error belongs to a single load.
        test_support::LogCapture log;
        Runtime runtime({std::filesystem::path(BEACH_TEST_DATA_DIR) / "app/BrokenAssets", 1});
        RegisterEngineComponents(runtime.registry);
        runtime.scenes.LoadScene(scene);

        EXPECT_TRUE(runtime.quitRequested()) << scene;
        EXPECT_EQ(runtime.exitCode(), 1) << scene;
        // ASSERT rather than EXPECT, because errors[0] is read next and the list could be empty.
        ASSERT_EQ(log.errors.size(), 1u) << scene;
        EXPECT_NE(log.errors[0].find("/Broken.json: "), std::string::npos) << log.errors[0];
    }
}

}  // namespace
}  // namespace engine
