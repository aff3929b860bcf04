#include "Client/Autopilot/Autopilot.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Client/Features/PickupModule/Components/PickupZone.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Tags/GNTagMatching.h"
#include "Gannet/Tags/IGNTagsService.h"
#include "Gannet/Tags/TagRef.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Client {

namespace {

// Seconds a goal given up stays so.
constexpr double kGiveUpFor = 30.0;

int ItemsIn(const Stack& stack) {
    int count = 0;
    for (const std::vector<StackContent>& column : stack.StacksContent) {
        count += static_cast<int>(column.size());
    }
    return count;
}

// The joystick push that walks the way `way` goes on the ground. The character walks along
// right * x + forward * y of the camera, heights dropped (as a player learns to push "up the
// screen" to walk away from the camera): that mapping, undone.
glm::vec2 StickToward(const engine::Transform& camera, const glm::vec3& way) {
    const glm::vec3 right = camera.right();
    const glm::vec3 forward = camera.forward();
    const float determinant = right.x * forward.z - forward.x * right.z;
    if (std::abs(determinant) < 1e-6f) {
        return {way.x, way.z};
    }
    return {(way.x * forward.z - forward.x * way.z) / determinant,
            (right.x * way.z - way.x * right.z) / determinant};
}

}  // namespace

bool Autopilot::Connect() {
    if (world_) {
        return true;
    }
    Gannet::IGNContainer* container = Gannet::GNContextRoot::Container();
    auto* worlds = container ? container->Resolve<Gannet::IGNWorldsService>() : nullptr;
    auto* tags = container ? container->Resolve<Gannet::IGNTagsService>() : nullptr;
    if (!worlds || !tags) {
        return false;
    }
    items_ = container->Resolve<ItemService>();
    buildings_ = container->Resolve<BuildingsService>();
    workers_ = container->Resolve<WorkersService>();
    parameters_ = container->Resolve<PlayerParametersService>();
    cash_ = tags->GetGNTagByName("Items/Cash");
    trash_ = tags->GetGNTagByName("Items/Trash");
    if (!items_ || !buildings_ || !workers_ || !parameters_ || !cash_ || !trash_) {
        return false;
    }
    engine::ecs::World& world = worlds->Default();
    players_ = &world.Filter<Player>().Inc<Gannet::TransformRef>().End();
    stacks_ = &world.Filter<Stack>().End();
    payZones_ = &world.Filter<PayZone>().Inc<Gannet::GameObjectRef>().End();
    pickupZones_ = &world.Filter<PickupZone>().Inc<Stack>().Inc<Gannet::TransformRef>().End();
    dropZones_ = &world.Filter<DropZone>().Inc<Gannet::TransformRef>().End();
    looseItems_ = &world.Filter<Pickup>()
                       .Inc<Spawned>()
                       .Inc<Gannet::TagRef>()
                       .Inc<Gannet::TransformRef>()
                       .Exc<PickupAction>()
                       .Exc<InStack>()
                       .Exc<WasPickup>()
                       .Exc<NotPickable>()
                       .Exc<Destroy>()
                       .End();
    world_ = &world;
    return true;
}

void Autopilot::Look() {
    auto& transforms = world_->GetPool<Gannet::TransformRef>();
    auto& stacks = world_->GetPool<Stack>();
    sight_.payZones.clear();
    sight_.pickupZones.clear();
    sight_.dropZones.clear();
    sight_.looseTrash.clear();
    sight_.cash = items_->Get(*cash_);
    for (const int player : *players_) {
        if (const engine::Transform* at = transforms.Get(player).instance) {
            sight_.player = at->position();
        }
    }
    for (const int stack : *stacks_) {
        if (stacks.Get(stack).isPlayerStack) {
            sight_.carried = ItemsIn(stacks.Get(stack));
            sight_.capacity = StackCapacity(stacks.Get(stack), *parameters_);
        }
    }
    const ZonePurchases purchases(*buildings_, *workers_);
    auto& zones = world_->GetPool<PayZone>();
    auto& objects = world_->GetPool<Gannet::GameObjectRef>();
    for (const int zone : *payZones_) {
        const engine::GameObject* object = objects.Get(zone).instance;
        const PayZone& settings = zones.Get(zone);
        // Shown, with a price on it: a zone waiting for an earlier purchase shows none.
        if (object && object->activeInHierarchy() && purchases.Sells(settings.gnTag) &&
            !purchases.FirstUnknown(settings.lockedByPayZones) &&
            purchases.AllUnlocked(settings.lockedByPayZones)) {
            sight_.payZones.push_back(
                {object->transform().position(), purchases.Due(settings.gnTag), false});
        }
    }
    for (const int zone : *pickupZones_) {
        if (const engine::Transform* at = transforms.Get(zone).instance;
            at && at->gameObject().activeInHierarchy()) {
            sight_.pickupZones.push_back({at->position(), ItemsIn(stacks.Get(zone)), false});
        }
    }
    auto& drops = world_->GetPool<DropZone>();
    for (const int zone : *dropZones_) {
        if (const engine::Transform* at = transforms.Get(zone).instance;
            at && at->gameObject().activeInHierarchy()) {
            const bool takesTrash = Gannet::HasTag(&drops.Get(zone).dropItemTags, trash_);
            sight_.dropZones.push_back({at->position(), 0, takesTrash});
        }
    }
    auto& tagRefs = world_->GetPool<Gannet::TagRef>();
    for (const int item : *looseItems_) {
        const engine::Transform* at = transforms.Get(item).instance;
        if (at && Gannet::HasTag(&tagRefs.Get(item).tags, trash_)) {
            sight_.looseTrash.push_back({at->position(), 1, false});
        }
    }
}

void Autopilot::LateUpdate() {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    const engine::Camera* camera = engine::Camera::main(graph());
    if (!camera || !Connect()) {
        return;
    }
    Look();
    const double now = runtime.time.time();
    const AutopilotGoal goal = ChooseGoal(sight_, givenUp_, now);
    const float distance = FlatDistance(goal.position, sight_.player);
    if (goal.aim != goal_.aim || FlatDistance(goal.position, goal_.position) > 0.5f) {
        headway_.Restart(distance, now);
    }
    goal_ = goal;
    if (goal.aim == AutopilotAim::None || distance <= goal.reach) {
        hand_.Release(runtime.input);
        return;
    }
    switch (headway_.Watch(distance, now)) {
        case Headway::Verdict::Going:
            break;
        case Headway::Verdict::Repress:
            hand_.Release(runtime.input);
            return;
        case Headway::Verdict::GiveUp:
            std::erase_if(givenUp_, [now](const GivenUp& gone) { return gone.until <= now; });
            givenUp_.push_back({goal.position, now + kGiveUpFor});
            hand_.Release(runtime.input);
            return;
    }
    hand_.Steer(runtime.input, runtime.screen,
                StickToward(camera->transform(), goal.position - sight_.player));
}

void Autopilot::Start() {
    engine::Runtime::Of(graph()).state.Set("autopilot", [this] {
        static constexpr const char* kAims[] = {"none", "buy", "collect", "unload", "pickUpTrash"};
        return nlohmann::json{{"aim", kAims[static_cast<int>(goal_.aim)]},
                              {"goal", {goal_.position.x, goal_.position.y, goal_.position.z}},
                              {"givenUp", givenUp_.size()}};
    });
}

void Autopilot::OnDisable() {
    // Lifted, so that the joystick does not keep walking without it; at the end of the run
    // there is no runtime left to tell.
    if (engine::Runtime* runtime = engine::GraphService<engine::Runtime>::Find(graph())) {
        hand_.Release(runtime->input);
    }
}

void Autopilot::OnDestroy() {
    if (engine::Runtime* runtime = engine::GraphService<engine::Runtime>::Find(graph())) {
        runtime->state.Remove("autopilot");
    }
}

}  // namespace Client
