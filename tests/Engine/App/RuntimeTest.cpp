#include "Engine/App/Runtime.h"
#include "Engine/Storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(RuntimeTest, KeysOfAFrameAreHeldUntilReleasedAndTheQueueIsEmptiedByTheFrame) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    runtime.input.Push(KeyEvent{Key::A, true});
    runtime.input.Push(KeyEvent{Key::D, true});
    runtime.input.Push(PointerEvent{PointerPhase::Down, 0, {10, 20}});
    runtime.input.Push(KeyEvent{Key::D, false});
    runtime.loop.RunFrame(0.01);

    EXPECT_TRUE(runtime.keyboard.IsDown(Key::A));
    EXPECT_FALSE(runtime.keyboard.IsDown(Key::D));
    EXPECT_TRUE(runtime.input.keys().empty());
    EXPECT_TRUE(runtime.input.pointers().empty());

    runtime.loop.RunFrame(0.01);
    EXPECT_TRUE(runtime.keyboard.IsDown(Key::A));
}

TEST(RuntimeTest, TheStoreIsInMemoryUntilReplaced) {
    Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    runtime.store().SetInt("level", 3);
    EXPECT_EQ(runtime.store().GetInt("level"), 3);

    runtime.SetStore(std::make_unique<MemoryKeyValueStore>());
    EXPECT_FALSE(runtime.store().Has("level"));
    EXPECT_THROW(runtime.SetStore(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
