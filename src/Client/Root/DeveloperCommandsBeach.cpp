// The beach's part of the developer commands: the WalkOnBeach command and the "beach", "tool"
// and "trash" sections of the state report.

#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/CleaningTool.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Routines.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/ConstantMotion.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Client {

namespace {

constexpr int kMostWalkers = 50;
// Walkers stroll in from behind the beach at a visitor's pace, in rows of ten side by side.
constexpr int kWalkersInARow = 10;
constexpr float kWalkerSpacing = 1.4f;
// Serves both as the velocity and as the divisor of the leaving time in WalkOnBeach. The two must
// stay equal, or walkers vanish on the sand or far out at sea.
constexpr float kWalkerSpeed = 1.5f;
// Counted in spacings, not world units, because the whole start offset is multiplied by
// kWalkerSpacing: the first row stands 3 * 1.4 = 4.2 behind the beach's centre, the second 5.6.
constexpr float kWalkerStart = 3.0f;
// How far past the sand's far edge a walker goes before it leaves: clear of the beach's volume,
// out in the water.
constexpr float kWalkerWadeOut = 2.0f;

/// The beach's phase: resting after a cleaning, dirty, or polluting.
std::string BeachState(engine::ecs::World& world, int beach) {
    // Delay is tested first, so a beach that carries both Delay and Dirty reports as resting.
    if (world.GetPool<Delay>().Has(beach)) {
        return "resting";
    }
    return world.GetPool<Dirty>().Has(beach) ? "dirty" : "polluting";
}

// An entity marked with Destroy can still match the filter, so each one is checked against that
// pool instead of taking the filter's own count.
int CountLive(engine::ecs::Filter& filter, engine::ecs::World& world) {
    auto& destroyed = world.GetPool<Destroy>();
    int count = 0;
    for (const int entity : filter) {
        count += destroyed.Has(entity) ? 0 : 1;
    }
    return count;
}

/// A stand-in that has walked off the sand leaves the level. It goes off the beach's list as well:
/// a dirty beach keeps the visitors who left, but its entity ends with it.
engine::Routine LeaveTheLevel(double seconds, engine::ecs::World* world,
                              engine::ecs::PackedEntity walker, engine::ecs::PackedEntity beach) {
    // The world can change during the wait. The routine therefore holds packed handles rather than
    // plain ids, and unpacks both again afterwards.
    co_await engine::WaitSeconds{seconds};
    int entity = 0;
    if (!walker.Unpack(world, entity) || world->GetPool<Destroy>().Has(entity)) {
        co_return;
    }
    int beachEntity = 0;
    // The beach may be gone by now. Then only the list entry is skipped, and the walker still gets
    // its Destroy mark.
    if (beach.Unpack(world, beachEntity) && world->GetPool<Beach>().Has(beachEntity)) {
        std::erase(world->GetPool<Beach>().Get(beachEntity).EnteredEntities, walker);
    }
    world->GetPool<Destroy>().Add(entity);
}

}  // namespace

// The filters are set before the sections are registered because the reports dereference them
// without a null check. The lambdas hold this object, so UnregisterBeach has to run before it goes
// away.
void DeveloperCommands::RegisterBeach() {
    beaches_ = &world_.Filter<Beach>().Inc<Gannet::TransformRef>().End();
    castles_ = &world_.Filter<Castle>().Inc<Spawned>().End();
    seaItems_ = &world_.Filter<ThrowAway>().Inc<Spawned>().End();
    // Stacked and picked-up trash is excluded, which leaves the pieces that lie about or are still
    // flying.
    trash_ = &world_.Filter<Trash>().Inc<Spawned>().Exc<InStack>().Exc<WasPickup>().End();
    tools_ = &world_.Filter<ToolsParent>().End();
    runtime_.console.Register("WalkOnBeach", "COUNT", [this](std::span<const std::string> args) {
        return WalkOnBeach(args);
    });
    runtime_.state.Set("beach", [this] { return BeachReport(); });
    runtime_.state.Set("tool", [this] { return ToolReport(); });
    runtime_.state.Set("trash", [this] { return TrashReport(); });
}

// The names must match those given in RegisterBeach; an entry left behind would call into this
// object after its end.
void DeveloperCommands::UnregisterBeach() {
    runtime_.console.Unregister("WalkOnBeach");
    for (const char* section : {"beach", "tool", "trash"}) {
        runtime_.state.Remove(section);
    }
}

// Checks the argument and the beach before it creates anything, so a refused command leaves no
// walkers behind. With several beaches, the first one in the filter is used, as in BeachReport.
std::string DeveloperCommands::WalkOnBeach(std::span<const std::string> args) const {
    ExpectArguments(args, 1);
    const int count = WholeNumber(args[0], "COUNT");
    if (count < 1 || count > kMostWalkers) {
        throw engine::ConsoleError("COUNT must be between 1 and " + std::to_string(kMostWalkers) +
                                   ", got " + std::to_string(count));
    }
    if (beaches_->GetEntitiesCount() == 0) {
        throw engine::ConsoleError("the scene has no beach");
    }
    const int beach = *beaches_->begin();
    const glm::vec3 centre = world_.GetPool<Gannet::TransformRef>().Get(beach).instance->position();
    auto& bounds = world_.GetPool<BoundsRef>();
    const engine::Bounds sand = bounds.Has(beach) ? bounds.Get(beach).bounds : engine::Bounds{};
    // The bounds count from the beach's position, hence the added centre.z. With the beach at z 0,
    // a bounds centre of 0 and extents of 10, walkers leave at 12; one from the first row starts
    // at -4.2 and gets 16.2 / 1.5 = 10.8 seconds.
    const float leaveAt = centre.z + sand.center.z + sand.extents.z + kWalkerWadeOut;
    for (int i = 0; i < count; ++i) {
        // Stand-ins for visitors: marked as the visitor systems mark one bound for the beach, they
        // walk across the sand into the sea and leave the level there.
        engine::GameObject& walker = runtime_.graph.CreateObject("Beach Walker");
        // Centres a full row on the beach: i % 10 runs from 0 to 9, and less 4.5 that gives -4.5
        // to 4.5, or -6.3 to 6.3 after the spacing. A row that is not full fills up from the
        // negative side.
        const float across =
            static_cast<float>(i % kWalkersInARow) - 0.5f * static_cast<float>(kWalkersInARow - 1);
        // Integer division: walkers 0 to 9 form row 0, 10 to 19 row 1. Fifty walkers make five
        // rows, the last starting (3 + 4) * 1.4 = 9.8 behind the centre.
        const float row = static_cast<float>(i / kWalkersInARow);
        const glm::vec3 start =
            centre + glm::vec3(across, 0.0f, -kWalkerStart - row) * kWalkerSpacing;
        walker.transform().SetPosition(start);
        walker.AddComponent<engine::CapsuleCollider>().SetHeight(1.6f);
        walker.AddComponent<engine::Rigidbody>();
        engine::ConstantMotion& motion = walker.AddComponent<engine::ConstantMotion>();
        motion.velocity = {0.0f, 0.0f, kWalkerSpeed};
        engine::MeshRenderer& body = walker.AddComponent<engine::MeshRenderer>();
        body.shape = engine::PrimitiveShape::Capsule;
        body.color = {0.55f, 0.35f, 0.75f, 1.0f};
        const int entity = world_.NewEntity();
        world_.GetPool<Gannet::TransformRef>().Add(entity).instance = &walker.transform();
        world_.GetPool<Gannet::GameObjectRef>().Add(entity).instance = &walker;
        world_.GetPool<Buyer>().Add(entity);
        world_.GetPool<Spawned>().Add(entity);
        world_.GetPool<BeachTarget>().Add(entity).beachPackedEntity = world_.PackEntity(beach);
        // The way back from object to entity. The two refs above lead only from the entity to its
        // object, while GetEntity starts from the object.
        Gannet::GNEntityMappingService::AddMapping(walker, world_.PackEntity(entity));
        // Owned by the walker, so that it stops should the walker go first (with its scene).
        runtime_.routines.Start(LeaveTheLevel((leaveAt - start.z) / kWalkerSpeed, &world_,
                                              world_.PackEntity(entity), world_.PackEntity(beach)),
                                static_cast<const engine::Component*>(&motion));
    }
    return std::to_string(count) + " walkers head for the beach";
}

// Null without a beach. Castles and sea items are counted over the whole world, not for this beach
// alone.
nlohmann::json DeveloperCommands::BeachReport() const {
    if (beaches_->GetEntitiesCount() == 0) {
        return nullptr;
    }
    const int entity = *beaches_->begin();
    const Beach& beach = world_.GetPool<Beach>().Get(entity);
    auto& transforms = world_.GetPool<Gannet::TransformRef>();
    nlohmann::json hills = nlohmann::json::array();
    for (const engine::ecs::PackedEntity handle : beach.PackedHillEntities) {
        int hill = 0;
        const bool known =
            handle.Unpack(&world_, hill) && transforms.Has(hill) && transforms.Get(hill).instance;
        // A hill that cannot be read adds null instead of being skipped, so positions in the array
        // still match PackedHillEntities.
        hills.push_back(known ? nlohmann::json(transforms.Get(hill).instance->localScale().z)
                              : nlohmann::json());
    }
    return {{"state", BeachState(world_, entity)},
            {"walkCount", beach.walkCount},
            {"occupancy", beach.occupancyPercent},
            {"onSand", beach.EnteredEntities.size()},
            {"hills", std::move(hills)},
            {"castles", CountLive(*castles_, world_)},
            {"seaItems", CountLive(*seaItems_, world_)}};
}

nlohmann::json DeveloperCommands::ToolReport() const {
    auto& parents = world_.GetPool<ToolsParent>();
    auto& tools = world_.GetPool<SandCleaningTool>();
    // Answers for the first owner whose tool object maps to an entity; owners without one are
    // passed over, and null is returned if none is left.
    for (const int owner : *tools_) {
        int tool = 0;
        const engine::GameObject* object = parents.Get(owner).cleaningTool;
        if (!object || !Gannet::GNEntityMappingService::GetEntity(*object, &world_, tool)) {
            continue;
        }
        nlohmann::json width = nullptr;
        // Despite its name, toolEntity is a game object. The width stays null if the component,
        // that object or its box is absent, while "on" is still reported.
        const engine::GameObject* body = tools.Has(tool) ? tools.Get(tool).toolEntity : nullptr;
        const auto* box =
            body ? body->GetComponent<Gannet::GNBoxTriggerCastEventsProvider>() : nullptr;
        if (box) {
            width = box->Bounds().size.x;
        }
        return {{"on", world_.GetPool<IsActive>().Has(tool)}, {"width", std::move(width)}};
    }
    return nullptr;
}

nlohmann::json DeveloperCommands::TrashReport() const {
    auto& flying = world_.GetPool<TrashMove>();
    int lying = 0;
    int inFlight = 0;
    // The TrashMove pool decides which of the two counters an item goes to. An item marked with
    // Destroy adds 0, so it shows in neither.
    for (const int item : *trash_) {
        (flying.Has(item) ? inFlight : lying) += world_.GetPool<Destroy>().Has(item) ? 0 : 1;
    }
    return {{"lying", lying}, {"flying", inFlight}};
}

}  // namespace Client
