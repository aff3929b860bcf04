/*
 * Runs two system groups over one world to check that DelInitSystem, last in the first group,
 * strips the Init marks before the second group runs. A probe in each group records how many
 * entities carry the mark when its turn comes.
 */
#include "Client/ECS/Components/Movement.h"
#include "Client/ECS/Systems/DelInitSystem.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Core/GNContainer.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

namespace Client {
namespace {

// Counts the entities carrying Init each time its group runs it.
class InitProbeSystem : public Gannet::GNECSSystem {
    GN_TYPE(InitProbeSystem, GNECSSystem)
public:
    // Keeps a reference, so the vector must outlive the group that owns the probe.
    explicit InitProbeSystem(std::vector<int>& seen) : seen_(seen) {}

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer&) override {
        filter_ = &systems.GetWorld()->Filter<Client::Init>().End(512);
    }
    void Tick(engine::ecs::Systems&) override { seen_.push_back(filter_->GetEntitiesCount()); }

private:
    std::vector<int>& seen_;
    engine::ecs::Filter* filter_ = nullptr;
};

TEST(DelInitSystemTest, RemovesEveryInitMarkSoLaterGroupsNeverSeeIt) {
    engine::ecs::World world;
    Gannet::GNContainer container;
    // any_cast matches the exact stored type, so the pointer is stored as the interface and not as
    // GNContainer.
    const std::any shared(static_cast<Gannet::IGNContainer*>(&container));
    std::vector<int> seenPerFrame;
    std::vector<int> seenLate;
    engine::ecs::Systems update{&world, shared};
    update.Add(std::make_unique<InitProbeSystem>(seenPerFrame))
        .Add(std::make_unique<DelInitSystem>());
    engine::ecs::Systems late{&world, shared};
    late.Add(std::make_unique<InitProbeSystem>(seenLate));
    update.Init();
    late.Init();

    // Marks added by authoring before the pass and by a system of another group alike.
    std::vector<int> entities;
    for (int i = 0; i < 3; ++i) {
        entities.push_back(world.NewEntity());
        world.GetPool<Velocity>().Add(entities.back());
        world.GetPool<Client::Init>().Add(entities.back());
    }
    update.Run();
    late.Run();
    // Added after both groups ran, so it waits for the next frame, where the first probe counts
    // one.
    world.GetPool<Client::Init>().Add(entities[0]);
    update.Run();
    late.Run();

    // The probe runs ahead of the removal and sees three marks, then one.
    EXPECT_EQ(seenPerFrame, (std::vector<int>{3, 1}));
    EXPECT_EQ(seenLate, (std::vector<int>{0, 0}));
    for (const int entity : entities) {
        EXPECT_TRUE(world.IsEntityAlive(entity));
    }
}

}  // namespace
}  // namespace Client
