#pragma once
// A world for the beach systems: the carrying test world (the game's own pipelines) with a
// beach built by hand: its hills, its castle container, stand-ins for visitors carrying the
// visitor marks the pollution count looks for, and a player with the cleaning tool. Enter and
// Leave stand in for the trigger events of the next physics step; the beach's tuning is set
// as a remote override would set it.

#include "Client/Databases/GameSettingsDatabase.h"
#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/CleaningTool.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DEvents.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Client {

class BeachTestWorld : public StackTestWorld {
protected:
    struct TestBeach {
        Thing beach;
        Thing castles;
        std::vector<Thing> hills;
    };
    struct ToolOwner {
        Thing player, tool, body, loungers;
        engine::GameObject* graphic = nullptr;
    };

    /// The beach's tuning: `maxWalkCount` visitors make it dirty, a hill rises in `spawnTime`
    /// and flattens in `despawnTime` seconds, and a clean beach rests `delay` seconds.
    void Tune(int maxWalkCount, float spawnTime = 0.2f, float despawnTime = 0.2f,
              float delay = 1.0f) {
        Gannet::GNContextRoot::Container()->Resolve<GameSettingsDatabase>()->UpdateRemoteData(
            fmt::format(R"({{"beachSettings": {{"minScale": {}, "maxWalkCount": {},
                "spawnTime": {}, "delay": {}, "despawnTime": {}}}}})",
                        kClean, maxWalkCount, spawnTime, delay, despawnTime));
    }

    /// A beach with `hillCount` hills, initialised by the next frame.
    TestBeach MakeBeach(int hillCount) {
        TestBeach made;
        made.beach = Object("Beach");
        made.castles = Object("Castles");
        world->GetPool<CastleContainer>().Add(made.castles.entity);
        Beach& beach = world->GetPool<Beach>().Add(made.beach.entity);
        beach.castleContainerObject = made.castles.object;
        for (int i = 0; i < hillCount; ++i) {
            made.hills.push_back(Object("Hill", {2.0f * static_cast<float>(i), 0.0f, 4.0f}));
            world->GetPool<Hill>().Add(made.hills.back().entity).maxHeight = 99.0f;
            beach.hills.push_back(made.hills.back().object);
        }
        world->GetPool<Init>().Add(made.beach.entity);
        Frame();
        return made;
    }

    /// A live visitor bound for the beach, as the visitor systems make one.
    Thing Visitor() {
        const Thing visitor = Object("Visitor");
        world->GetPool<Buyer>().Add(visitor.entity);
        world->GetPool<Spawned>().Add(visitor.entity);
        world->GetPool<BeachTarget>().Add(visitor.entity);
        return visitor;
    }
    /// The player, its cleaning tool (taking 0.1 s to switch off) and the tool's contact body
    /// and model, and the player's empty lounger stack.
    ToolOwner Player() {
        ToolOwner made;
        made.player = Object("Player");
        made.tool = Object("Cleaning Tool");
        made.body = Object("Tool Body");
        made.graphic = &runtime.graph.CreateObject("Tool Model");
        made.graphic->SetActive(false);
        made.loungers = Carrier(1, -1);
        world->GetPool<ToolsParent>().Add(made.player.entity).cleaningTool = made.tool.object;
        world->GetPool<StackParent>().Add(made.player.entity).stacks = {
            StackChild({kLounger}, made.loungers.object)};
        SandCleaningTool& tool = world->GetPool<SandCleaningTool>().Add(made.tool.entity);
        tool.toolEntity = made.body.object;
        tool.toolGraphic = made.graphic;
        tool.delayBetweenDisable = 0.1f;
        return made;
    }

    /// `entity` entered (or left) `volume` in the physics step before the next fixed step.
    void Enter(const Thing& volume, const Thing& entity) {
        Gannet::GNEventOf(world->GetPool<Gannet::GNTrigger3D_Enter>(), volume.entity)
            .Other.Add(entity.handle);
    }
    void Leave(const Thing& volume, const Thing& entity) {
        Gannet::GNEventOf(world->GetPool<Gannet::GNTrigger3D_Exit>(), volume.entity)
            .Other.Add(entity.handle);
    }
    /// Frames for `seconds` of game time.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

    Beach& BeachOf(const TestBeach& made) { return Get<Beach>(made.beach); }
    float Height(const Thing& hill) { return hill.object->transform().localScale().z; }
    float MaxHeight(const Thing& hill) { return Get<Hill>(hill).maxHeight; }

    /// Makes `made` dirty with `maxWalkCount` fresh visitors, and waits for the hills to rise.
    void Pollute(const TestBeach& made, int maxWalkCount) {
        for (int i = 0; i < maxWalkCount; ++i) {
            Enter(made.beach, Visitor());
            Frame();
        }
        Wait(0.3f);
    }

    static constexpr float kClean = 0.1f;
    const Gannet::GNTag& kLounger = Gannet::Generated::GNTags::Items__Lounger();
};

}  // namespace Client
