#pragma once
// The game's composition root, one per game scene. When its object is created it binds the data
// assets in `databases` (each with its remote override, and each checked against those bound
// before it: an item's tag must be in the tags database; remote values that do not fit are
// refused, for those before them) and the services, in the fixed order
// that their Init methods rely on; when it starts it has the pools made (every service is
// initialised and its level open by then), then builds the fixed-step, per-frame and late
// system groups over the default world from the game's pipelines. Each group then runs at its
// moment of the frame, but only while the pool service reports that the pools are made. An
// error ends the group's pass and is logged; a broken link fails the same way every frame, so
// an error that repeats pass after pass is logged once, and again when its message changes.
// When the root's object is destroyed the groups are torn down; the container and its services
// stay.

#include "Client/Root/ContextPipelines.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Pools/GNSplitPoolService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Client {

class ContextRoot : public Gannet::GNContextRoot {
public:
    ContextRoot() = default;
    /// Copies what is authored; a copy has no groups until it starts.
    ContextRoot(const ContextRoot& other);

    /// The data assets to bind, in this order: keys of database files ("databases/Tags").
    std::vector<engine::AssetKey> databases;

    /// The lists the groups are filled from when the root starts: the game's unless replaced
    /// before then (tests, tools). `pipelines` must outlive the root's start.
    void UsePipelines(const ContextPipelines& pipelines) { pipelines_ = &pipelines; }

    static void DescribeFields(engine::FieldList<ContextRoot>& fields) {
        fields.Field("databases", &ContextRoot::databases);
    }

protected:
    /// Frame pacing and screen settings, then the two start-up log lines.
    void PreInit() override;
    /// The data assets, then the services, then the "Context Root Setup Container" line.
    void Setup(Gannet::IGNContainer& container) override;
    /// The pools, then the three groups, each filled and initialised before the next is filled.
    void Init(Gannet::IGNContainer& container) override;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static constexpr int kFallbackFrameRate = 60;

    /// The databases read from their files with the remote values in force applied, each
    /// checked against those before it. Throws GNDataError for a broken file or a remote value
    /// that does not fit.
    std::vector<std::unique_ptr<Gannet::GNDatabase>> LoadDatabases() const;
    /// The loaded databases; remote values the game refuses give way to those before them.
    void BindDatabases(Gannet::IGNContainer& container);
    void BindServices(Gannet::IGNContainer& container);
    /// A group over `world` sharing `container`, holding `systems` and initialised; if an
    /// initialisation fails the group is dropped and the error goes on.
    static std::unique_ptr<engine::ecs::Systems> BuildGroup(
        engine::ecs::World& world, Gannet::IGNContainer& container,
        const std::vector<SystemFactory>& systems);
    /// The pools are made; false without a pool service.
    bool PoolsReady() const { return _poolsService && _poolsService->IsInitialized(); }
    /// One pass of `group` at `step` ("Update"), unless the pools are not made. An error ends
    /// the pass; it is logged unless it is `lastError`, the one the group's previous pass ended
    /// with, which it then becomes.
    void RunGroup(engine::ecs::Systems* group, std::optional<std::string>& lastError,
                  const char* step);

    std::unique_ptr<engine::ecs::Systems> _fixedUpdateSystems;
    std::unique_ptr<engine::ecs::Systems> _updateSystems;
    std::unique_ptr<engine::ecs::Systems> _lateUpdateSystems;
    std::optional<std::string> _fixedUpdateError;
    std::optional<std::string> _updateError;
    std::optional<std::string> _lateUpdateError;
    Gannet::GNSplitPoolService* _poolsService = nullptr;
    std::unique_ptr<DeveloperCommands> developerCommands_;
    const ContextPipelines* pipelines_ = &GamePipelines();
};

}  // namespace Client
