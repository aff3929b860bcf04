#include "Client/Root/ContextRoot.h"

#include "Client/Balance/BalanceService.h"
#include "Client/Databases/GameDatabases.h"
#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/GameSettingsService.h"
#include "Client/Services/InputService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/ProductsService.h"
#include "Client/Services/SaveService.h"
#include "Client/Services/SoundService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Analytics/GNAnalyticsProvider.h"
#include "Gannet/Analytics/GNAnalyticsService.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Core/GNDatabaseLoader.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Scenes/GNScenesService.h"
#include "Gannet/Tags/GNTagsService.h"
#include "Gannet/UI/GNUIService.h"

#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Client {

using Gannet::GNDebug;
using Gannet::IGNContainer;

ContextRoot::ContextRoot(const ContextRoot& other)
    : GNContextRoot(other), databases(other.databases), pipelines_(other.pipelines_) {}

void ContextRoot::PreInit() {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    runtime.time.SetVSyncCount(0);
    const int refreshRate = runtime.screen.refreshRate;
    runtime.time.SetTargetFrameRate(refreshRate > 0 ? refreshRate : kFallbackFrameRate);
    runtime.screen.neverSleep = true;
    GNDebug::Log("Context Root Pre Init");
    GNDebug::Log("Target Framerate: {0}", runtime.time.targetFrameRate());
}

void ContextRoot::Setup(IGNContainer& container) {
    BindDatabases(container);
    BindServices(container);
    GNDebug::Log("Context Root Setup Container");
}

namespace {

// A remote value that does not fit its database, told apart from a broken asset file.
class RemoteValueRefused : public Gannet::GNDataError {
public:
    using Gannet::GNDataError::GNDataError;
};

}  // namespace

std::vector<std::unique_ptr<Gannet::GNDatabase>> ContextRoot::LoadDatabases() const {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    Gannet::GNDatabaseLoader loader;
    RegisterGameDatabases(loader);
    // Each database is checked against those before it here, so that remote values the game
    // refuses leave nothing bound in the real container.
    Gannet::GNContainer checked;
    std::vector<std::unique_ptr<Gannet::GNDatabase>> loaded;
    for (const engine::AssetKey& key : databases) {
        std::unique_ptr<Gannet::GNDatabase> database = loader.Load(runtime.catalog, key.key);
        // Checked as authored, then as overridden, so that the error names where the bad
        // reference came from.
        database->CheckReferences(checked, runtime.catalog.PathOf(key.key)->string());
        if (!database->RemoteKey().empty()) {
            const std::string json = runtime.remoteConfig().GetJson(database->RemoteKey(), "{}");
            try {
                if (!json.empty()) {
                    database->UpdateRemoteData(json);
                    database->CheckReferences(checked, database->RemoteSource());
                }
            } catch (const Gannet::GNDataError& error) {
                throw RemoteValueRefused(error.what());
            }
        }
        checked.Bind(database.get());
        loaded.push_back(std::move(database));
    }
    return loaded;
}

void ContextRoot::BindDatabases(IGNContainer& container) {
    engine::RemoteConfig& remote = engine::Runtime::Of(graph()).remoteConfig();
    std::vector<std::unique_ptr<Gannet::GNDatabase>> loaded;
    for (bool applied = false; !applied;) {
        try {
            loaded = LoadDatabases();
            applied = true;
        } catch (const RemoteValueRefused& error) {
            // The values in force give way to those before them (fetched to cached to
            // default); with none before them, the game cannot start.
            if (!remote.Refuse(error.what())) {
                throw;
            }
        }
    }
    remote.Confirm();
    for (std::unique_ptr<Gannet::GNDatabase>& database : loaded) {
        container.Bind(std::unique_ptr<Gannet::GNObject>(std::move(database)));
    }
}

void ContextRoot::BindServices(IGNContainer& container) {
    // Binding ends before injection starts, and the container injects in binding order: each
    // service's Init finds every service bound, and those above it initialised. The slots of
    // services still to come are kept in their places.
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    container.Bind<Gannet::IGNScenesService>(
        std::make_unique<Gannet::GNScenesService>(runtime.scenes, runtime.graph));
    // Not injectable, so the container never calls its Init: it gets the UI database here.
    auto ui = std::make_unique<Gannet::GNUIService>();
    ui->Init(container.Resolve<Gannet::GNUIDatabase>());
    container.Bind<Gannet::IGNUIService>(std::move(ui));
    container.Bind<Gannet::IGNTagsService>(std::make_unique<Gannet::GNTagsService>());
    container.Bind<Gannet::IGNWorldsService>(std::make_unique<Gannet::GNWorldsService>());
    container.Bind<Gannet::IGNEventsService>(std::make_unique<Gannet::GNEventsService>());
    container.Bind<Gannet::IGNAnalyticsService>(std::make_unique<Gannet::GNAnalyticsService>());
    // The groups' gate, kept to open it: its pools are made when the root starts.
    auto pools = std::make_unique<Gannet::GNSplitPoolService>(runtime.graph, runtime.templates,
                                                              runtime.catalog);
    pools->onAssetError = [&runtime] { runtime.RequestQuit(1); };
    _poolsService = pools.get();
    container.Bind<Gannet::IGNPoolsService>(std::move(pools));
    container.Bind<GameSettingsService>(
        std::make_unique<GameSettingsService>(runtime.graph, runtime.random));
    container.Bind<IInputService>(std::make_unique<InputService>());
    container.Bind<SaveService>(std::make_unique<SaveService>(runtime.store()));
    container.Bind<ItemService>(std::make_unique<ItemService>());
    container.Bind<BuildingsService>(std::make_unique<BuildingsService>());
    container.Bind<WorkersService>(std::make_unique<WorkersService>());
    container.Bind<ProductsService>(std::make_unique<ProductsService>());
    container.Bind<PlayerParametersService>(std::make_unique<PlayerParametersService>());
    container.Bind<SoundService>(std::make_unique<SoundService>(runtime.audio));
    container.Bind<BalanceService>(std::make_unique<BalanceService>(runtime.time));
    container.Bind<GuidanceService>(std::make_unique<GuidanceService>());
}

void ContextRoot::Init(IGNContainer& container) {
    // Not before now: the instances' views and entity roots need every service initialised,
    // and the pools' sizes the level this root came with.
    _poolsService->CreatePools();
    auto* worlds = container.Resolve<Gannet::IGNWorldsService>();
    if (!worlds) {
        throw std::logic_error("ContextRoot: no worlds service is bound");
    }
    // Analytics is connected once, before the groups are built, with no user id.
    auto* analytics = container.Resolve<Gannet::IGNAnalyticsService>();
    if (!analytics) {
        throw std::logic_error("ContextRoot: no analytics service is bound");
    }
    analytics->RegisterProvider(std::make_shared<Gannet::GNAnalyticsProvider>());
    analytics->Connect(std::nullopt);
    developerCommands_ =
        std::make_unique<DeveloperCommands>(engine::Runtime::Of(graph()), container);
    engine::ecs::World& world = worlds->Default();
    _fixedUpdateSystems = BuildGroup(world, container, pipelines_->fixedUpdate);
    _updateSystems = BuildGroup(world, container, pipelines_->update);
    _lateUpdateSystems = BuildGroup(world, container, pipelines_->lateUpdate);
}

std::unique_ptr<engine::ecs::Systems> ContextRoot::BuildGroup(
    engine::ecs::World& world, IGNContainer& container, const std::vector<SystemFactory>& systems) {
    auto group = std::make_unique<engine::ecs::Systems>(&world, std::any(&container));
    for (const SystemFactory& make : systems) {
        group->Add(make());
    }
    group->Init();
    return group;
}

void ContextRoot::RunGroup(engine::ecs::Systems* group, std::optional<std::string>& lastError,
                           const char* step) {
    if (!PoolsReady() || !group) {
        return;
    }
    try {
        group->Run();
        lastError.reset();
    } catch (const std::exception& error) {
        if (lastError == error.what()) {
            return;
        }
        lastError = error.what();
        // Worded as the scene graph logs a failed step: the error goes no further.
        engine::LogError("{} of ContextRoot on '{}' failed: {} (logged once while it repeats)",
                         step, engine::Excerpt(gameObject().name()), *lastError);
    }
}

void ContextRoot::FixedUpdate() {
    RunGroup(_fixedUpdateSystems.get(), _fixedUpdateError, "FixedUpdate");
}

void ContextRoot::Update() {
    RunGroup(_updateSystems.get(), _updateError, "Update");
}

void ContextRoot::LateUpdate() {
    RunGroup(_lateUpdateSystems.get(), _lateUpdateError, "LateUpdate");
}

void ContextRoot::OnDestroy() {
    developerCommands_.reset();
    for (auto* group : {&_fixedUpdateSystems, &_updateSystems, &_lateUpdateSystems}) {
        if (*group) {
            (*group)->Destroy();
            group->reset();
        }
    }
}

}  // namespace Client
