#include "Client/ECS/Systems/DelInitSystem.h"
#include "Client/ECS/Systems/DelaySystem.h"
#include "Client/Features/DestroyModule/Systems/DestroySystem.h"
#include "Client/Root/ContextPipelines.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DCleanSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Client {
namespace {

template <class S>
bool Makes(const SystemFactory& factory) {
    const std::unique_ptr<engine::ecs::System> system = factory();
    return dynamic_cast<S*>(system.get()) != nullptr;
}

// Other systems rely on these places: the contact clean-up ends the fixed step, the
// first-frame marks are cleared after every update has seen them, delays are counted down
// before anything reads them, and destruction comes after everything else has run.
TEST(ContextPipelinesTest, KeepsTheSystemsOthersRelyOnAtTheEnds) {
    const ContextPipelines& pipelines = GamePipelines();
    ASSERT_FALSE(pipelines.fixedUpdate.empty());
    ASSERT_FALSE(pipelines.update.empty());
    ASSERT_FALSE(pipelines.lateUpdate.empty());
    EXPECT_TRUE(Makes<Gannet::GNPhysics3DCleanSystem>(pipelines.fixedUpdate.back()));
    EXPECT_TRUE(Makes<DelInitSystem>(pipelines.update.back()));
    EXPECT_TRUE(Makes<DelaySystem>(pipelines.lateUpdate.front()));
    EXPECT_TRUE(Makes<DestroySystem>(pipelines.lateUpdate.back()));
}

}  // namespace
}  // namespace Client
