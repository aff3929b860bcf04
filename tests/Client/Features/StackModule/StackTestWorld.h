#pragma once
// A world for the carrying systems: the game's context root over the game's own databases,
// templates and pipelines, with the player's stack capacity upgrade at 4.5 (level 0) and 5.5
// (level 1). Carriers, zones and items are built by hand as scene objects with entities, and
// the frames run the whole game loop, each with one fixed step. The save starts empty, or with
// the keys and values a fixture gives.

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/RegisterGameComponents.h"
#include "Client/Root/ContextRoot.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/TagRef.h"
#include "Support/DebugRun.h"
#include "Support/LogCapture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Client {

class StackTestWorld : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 0.02f;

    /// A scene object and its entity.
    struct Thing {
        engine::GameObject* object = nullptr;
        int entity = -1;
        engine::ecs::PackedEntity handle;
    };

    using Saved = std::vector<std::pair<std::string, std::string>>;

    explicit StackTestWorld(const Saved& saved = {})
        : runtime(test_support::DebugRunSettings(BEACH_ASSETS_DIR)) {
        for (const auto& [key, value] : saved) {
            runtime.store().SetString(key, value);
        }
        runtime.SetRemoteConfig(std::make_unique<CapacityHalves>());
        RegisterGame(runtime);
        engine::GameObject& object = runtime.graph.CreateDetached("Context Root");
        auto& root = object.AddComponent<ContextRoot>();
        for (const char* database :
             {"Tags", "Events", "Pools", "Scenes", "UI", "GameSettings", "Items", "Products",
              "Buildings", "Workers", "PlayerParameters"}) {
            root.databases.push_back({std::string("databases/") + database});
        }
        runtime.graph.Attach(object, runtime.graph.activeScene());
        Frame();  // the root starts and builds its groups
        Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
        world = &container.Resolve<Gannet::IGNWorldsService>()->Default();
        items = container.Resolve<ItemService>();
        parameters = container.Resolve<PlayerParametersService>();
    }
    // The mappings are keyed by the object's address: one left behind would hand a later test's
    // object, made at the same address, an entity of that test's world.
    ~StackTestWorld() override { Gannet::GNEntityMappingService::Clean(); }

    void Frame() { runtime.loop.RunFrame(kFrameSeconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    /// A scene object at `position` with an entity of its own (its TransformRef and
    /// GameObjectRef, mapped as an entity root maps it).
    Thing Object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        Thing thing;
        thing.object = &runtime.graph.CreateObject(name);
        thing.object->transform().SetPosition(position);
        thing.entity = world->NewEntity();
        thing.handle = world->PackEntity(thing.entity);
        world->GetPool<Gannet::TransformRef>().Add(thing.entity).instance =
            &thing.object->transform();
        world->GetPool<Gannet::GameObjectRef>().Add(thing.entity).instance = thing.object;
        Gannet::GNEntityMappingService::AddMapping(*thing.object, thing.handle);
        return thing;
    }

    /// An owner of a stack of `columns` anchors side by side (a carrier or a zone), holding
    /// `capacity` items (-1: any number), or the player's capacity.
    Thing Carrier(int columns, int capacity, bool playerStack = false,
                  const glm::vec3& position = glm::vec3(0.0f)) {
        Thing carrier = Object("Carrier", position);
        Stack stack;
        stack.pickupTime = 0.1f;
        stack.maxObjStackCount = capacity;
        stack.isPlayerStack = playerStack;
        for (int i = 0; i < columns; ++i) {
            engine::GameObject& anchor = runtime.graph.CreateObject("Anchor");
            anchor.transform().SetParent(&carrier.object->transform(), false);
            anchor.transform().SetLocalPosition({0.5f * static_cast<float>(i), 1.0f, 0.0f});
            stack.stackTargetTransforms.push_back(&anchor.transform());
        }
        Stack::Init(stack);
        world->GetPool<Stack>().Add(carrier.entity) = stack;
        return carrier;
    }

    /// A live item lying in the world, tagged `tag`, half `halfHeight` high.
    Thing Item(const Gannet::GNTag& tag, float halfHeight = 0.1f,
               const glm::vec3& position = {3.0f, 0.0f, 0.0f}) {
        Thing item = Object("Item", position);
        world->GetPool<Spawned>().Add(item.entity);
        world->GetPool<Pickup>().Add(item.entity).count = 1;
        world->GetPool<Gannet::TagRef>().Add(item.entity).tags = {tag};
        world->GetPool<BoundsRef>().Add(item.entity).bounds = {{0.0f, halfHeight, 0.0f},
                                                               {0.2f, halfHeight, 0.2f}};
        return item;
    }
    Thing Trash(float halfHeight = 0.1f) { return Item(kTrash, halfHeight); }

    /// Sends `item` to `owner` as a carrier's or zone's claim does.
    void Claim(const Thing& item, const Thing& owner, bool destroyOnComplete = false,
               bool addToItem = false, int count = 0) {
        PickupAction& request = world->GetPool<PickupAction>().Add(item.entity);
        request.PickupTargetPackedEntity = owner.handle;
        request.DestroyOnComplete = destroyOnComplete;
        request.AddToItem = addToItem;
        request.ItemCount = count;
    }
    /// Claims `item` for `owner` and runs frames until it rests there.
    void Rest(const Thing& item, const Thing& owner) {
        Claim(item, owner);
        for (int frame = 0; frame < 20 && !Has<InStack>(item); ++frame) {
            Frame();
        }
        ASSERT_TRUE(Has<InStack>(item)) << "the item never landed";
    }

    bool Alive(const Thing& thing) {
        int entity = 0;
        return thing.handle.Unpack(world, entity);
    }
    template <class T>
    bool Has(const Thing& thing) {
        int entity = 0;
        return thing.handle.Unpack(world, entity) && world->GetPool<T>().Has(entity);
    }
    template <class T>
    T& Get(const Thing& thing) {
        return world->GetPool<T>().Get(thing.entity);
    }
    std::vector<std::vector<StackContent>>& Columns(const Thing& owner) {
        return Get<Stack>(owner).StacksContent;
    }
    /// The column of `owner` that lists `item`, or -1.
    int ColumnOf(const Thing& item, const Thing& owner) {
        const auto& columns = Columns(owner);
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            for (const StackContent& entry : columns[column]) {
                if (entry.StackObject == item.handle) {
                    return column;
                }
            }
        }
        return -1;
    }
    /// Takes `carrier` into `zone`, as the zone's admission does.
    void Admit(const Thing& zone, const Thing& carrier) {
        Client::Admit(world->GetPool<CanInteract>(), zone.entity, carrier.handle);
    }

    const Gannet::GNTag& kCash = Gannet::Generated::GNTags::Items__Cash();
    const Gannet::GNTag& kTrash = Gannet::Generated::GNTags::Items__Trash();
    const Gannet::GNTag& kCapacity = Gannet::Generated::GNTags::PlayerParameters__StackCapacity();

    test_support::LogCapture log;
    engine::Runtime runtime;
    engine::ecs::World* world = nullptr;
    ItemService* items = nullptr;
    PlayerParametersService* parameters = nullptr;

private:
    // The player parameters of the remote configuration: capacity levels that round both ways.
    class CapacityHalves : public engine::RemoteConfig {
    public:
        std::string GetJson(std::string_view key, std::string_view defaultValue) const override {
            if (key != "PlayerParameters") {
                return std::string(defaultValue);
            }
            return R"({"parameters": [
                {"parameterName": "Stack Capacity",
                 "parameterTag": {"id": "b5c8a7d1-ffbf-46d6-a6a7-5728950ee3a9",
                                  "name": "PlayerParameters/StackCapacity"},
                 "parameterIcon": "sprites/Icons/StackCapacity",
                 "upgradesData": [{"price": 0, "value": 4.5}, {"price": 10, "value": 5.5}]},
                {"parameterName": "Pickup Radius",
                 "parameterTag": {"id": "38cd5f07-f757-4c65-983b-a04d07640446",
                                  "name": "PlayerParameters/PickupRadius"},
                 "parameterIcon": "sprites/Icons/PickupRadius",
                 "upgradesData": [{"price": 0, "value": 1.5}]}]})";
        }
    };
};

}  // namespace Client
