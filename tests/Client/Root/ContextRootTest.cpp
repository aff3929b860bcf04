/*
 * Runs the context root inside an engine runtime over a temporary assets folder and checks its
 * life from set-up to teardown. The fixture fills a detached object with database keys and
 * pipelines, then attaches it, which binds the databases and services; the first frame starts the
 * root and makes its systems and pools. Recording systems and probe services write what happens to
 * them into one shared journal, while a log listener collects lines and errors, so tests can
 * compare exact sequences. A fake remote config supplies the overrides.
 */
#include "Client/Root/ContextRoot.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/GameSettingsService.h"
#include "Client/Services/InputService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/ProductsService.h"
#include "Client/Balance/BalanceService.h"
#include "Client/Features/GuidanceModule/GuidanceService.h"
#include "Client/Services/SaveService.h"
#include "Client/Services/SoundService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Gannet/Analytics/GNAnalyticsService.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Events/GNEventsDatabase.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Scenes/GNScenesService.h"
#include "Gannet/Tags/GNTagsDatabase.h"
#include "Gannet/Tags/IGNTagsService.h"
#include "Gannet/UI/GNUIService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace Client {
namespace {

using Gannet::GNContextRoot;
using Gannet::IGNContainer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Points at the entries of the running fixture and is null between tests. It is global because the
// systems, services and views that write to it are made by the root or the pools, which know
// nothing of the fixture.
std::vector<std::string>* rootJournal = nullptr;

// Answers from a table and keeps every key it was asked for.
class FakeRemoteConfig : public engine::RemoteConfig {
public:
    std::map<std::string, std::string, std::less<>> answers;
    // Mutable because GetJson is const and still has to note the key.
    mutable std::vector<std::string> asked;

    std::string GetJson(std::string_view key, std::string_view defaultValue) const override {
        asked.emplace_back(key);
        const auto found = answers.find(key);
        // A key without an answer yields the caller's default, so a test can also see how the root
        // deals with the default it passes.
        return found != answers.end() ? found->second : std::string(defaultValue);
    }
};

// Journals "name:made", "name:setup", "name:tick" and "name:destroy".
class RecordingSystem : public Gannet::GNECSSystem {
    GN_TYPE(RecordingSystem, Gannet::GNECSSystem)
public:
    explicit RecordingSystem(std::string name) : name_(std::move(name)) {
        rootJournal->push_back(name_ + ":made");
    }
    // Also reached when the fixture's runtime tears its scene down, after the test's rootJournal.
    void Destroy(engine::ecs::Systems&) override {
        if (rootJournal) {
            rootJournal->push_back(name_ + ":destroy");
        }
    }

protected:
    void Setup(engine::ecs::Systems&, IGNContainer&) override {
        rootJournal->push_back(name_ + ":setup");
    }
    void Tick(engine::ecs::Systems&) override { rootJournal->push_back(name_ + ":tick"); }

private:
    std::string name_;
};

// The name is captured by value because the root calls the factory later, in its first frame, when
// the caller's string may be gone.
SystemFactory Recording(std::string name) {
    return [name] { return std::make_unique<RecordingSystem>(name); };
}

// The message RepeatingFailureSystem throws at each tick; none while null.
const char* repeatingFailure = nullptr;

// Its switch is a global, so a test can change the failure from frame to frame while the system
// already sits inside the root's pipeline.
class RepeatingFailureSystem : public Gannet::GNECSSystem {
    GN_TYPE(RepeatingFailureSystem, Gannet::GNECSSystem)
protected:
    void Tick(engine::ecs::Systems&) override {
        if (repeatingFailure) {
            throw std::logic_error(repeatingFailure);
        }
    }
};

constexpr const char* kTagsFile = R"({
    "type": "GNTagsDatabase",
    "RemoteKey": "Tags",
    "_groups": [ { "_name": "Items", "_id": "60b38834-6dd5-4f24-b3cc-ce6b4b677901",
                   "_tags": [ { "_name": "Cash", "_id": "f255e6cd-a73d-44af-9678-b4b2c31c2227" } ] } ]
})";
// The same group as in kTagsFile, by name and id, but with Food in place of Cash, so a replaced
// list can be told from a merged one.
constexpr const char* kRemoteTags = R"({
    "_groups": [ { "_name": "Items", "_id": "60b38834-6dd5-4f24-b3cc-ce6b4b677901",
                   "_tags": [ { "_name": "Food", "_id": "d702e801-afdd-43bf-a7db-b73cd576f6b3" } ] } ]
})";

// Asks for one instance at initialisation, so making the pool also makes an object whose view can
// report its injection.
constexpr const char* kProbePools = R"({
    "type": "GNPoolsDatabase", "RemoteKey": "",
    "_prefabsGroupContainers": [ { "_name": "Probes", "_id": "3c1f9a40-0000-4000-8000-000000000001",
      "_prefabContainers": [ { "_name": "Probe", "_id": "3c1f9a40-0000-4000-8000-000000000002",
        "_prefabData": { "_spawnOnInitCount": 1, "_prefabAssetReference": "prefabs/Probe" } } ] } ]
})";
// AssetsFolder writes no prefabs/Nowhere, so the template of this pool cannot be loaded.
constexpr const char* kBrokenPools = R"({
    "type": "GNPoolsDatabase", "RemoteKey": "",
    "_prefabsGroupContainers": [ { "_name": "Items", "_id": "3c1f9a40-0000-4000-8000-000000000003",
      "_prefabContainers": [ { "_name": "Ghost", "_id": "3c1f9a40-0000-4000-8000-000000000004",
        "_prefabData": { "_prefabAssetReference": "prefabs/Nowhere" } } ] } ]
})";

// A throw-away assets folder holding a tags database with a remote key, an events database
// without one, a second tags database, a pools database without templates, one whose template
// carries a ProbeView and one whose template is missing. `suffix` tells apart two folders of one
// test.
class AssetsFolder {
public:
    // The process id and the test's name keep folders apart when tests run side by side. The name
    // comes from the running test, so a folder can only be made while one is running; outside a
    // test current_test_info() is null.
    explicit AssetsFolder(std::string_view suffix = "")
        : root_(std::filesystem::temp_directory_path() /
                ("beach-context-root-" + std::to_string(::getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 std::string(suffix))) {
        std::filesystem::create_directories(root_ / "databases");
        std::filesystem::create_directories(root_ / "prefabs");
        Write("databases/Tags.json", kTagsFile);
        Write("databases/MoreTags.json", kTagsFile);
        Write("databases/Events.json", R"({"type": "GNEventsDatabase", "RemoteKey": ""})");
        Write("databases/Pools.json", R"({"type": "GNPoolsDatabase", "RemoteKey": ""})");
        Write("databases/ProbePools.json", kProbePools);
        Write("databases/BrokenPools.json", kBrokenPools);
        Write(
            "prefabs/Probe.json",
            R"({"name": "Probe", "objects": [{"name": "Probe", "components": [{"type": "ProbeView"}]}]})");
    }
    ~AssetsFolder() { std::filesystem::remove_all(root_); }

    const std::filesystem::path& root() const { return root_; }

    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root_ / file) << text;
    }

private:
    std::filesystem::path root_;
};

class ContextRootTest : public ::testing::Test {
protected:
    // The runtime is set up from the assets folder, a member declared before it and therefore
    // already written to disk. The same order keeps the folder in place until the runtime has been
    // destroyed.
    ContextRootTest() : runtime(Settings(assets)) {
        rootJournal = &entries;
        engine::SetTerminalLogEnabled(false);
        // Each level other than Error lands in lines, so a test that compares lines exactly also
        // sees any warning.
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            (level == engine::LogLevel::Error ? errors : lines).emplace_back(text);
        });
        auto config = std::make_unique<FakeRemoteConfig>();
        // Taken before the move, which leaves config null. The runtime owns the object, and this
        // pointer only lets tests set answers and read the keys asked for.
        remote = config.get();
        runtime.SetRemoteConfig(std::move(config));
    }
    ~ContextRootTest() override {
        // The members are destroyed after this body, and entries, lines and errors go before the
        // runtime does. The listener and the journal must therefore be cut off here, or the
        // runtime's teardown would write into destroyed vectors.
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        rootJournal = nullptr;
    }

    // The debug log on, whatever the build type.
    static engine::RuntimeSettings Settings(const AssetsFolder& folder) {
        engine::RuntimeSettings settings{folder.root(), 1};
        settings.debugRequested = true;
        return settings;
    }

    /// A root made with these databases and pipelines; its creation steps have run.
    template <class Root = ContextRoot>
    Root& MakeRoot(std::vector<std::string> keys,
                   const ContextPipelines& lists = ContextPipelines{}) {
        // Copied into the fixture because lists may be a temporary, the default argument for one;
        // what UsePipelines receives then outlives this call.
        pipelines = lists;
        // The object stays detached while its databases and pipelines are filled in, because
        // attaching it runs the creation steps that read them. Attached first, the root would set
        // itself up with nothing.
        engine::GameObject& object = runtime.graph.CreateDetached("Context Root");
        Root& root = object.AddComponent<Root>();
        for (std::string& key : keys) {
            root.databases.push_back({std::move(key)});
        }
        root.UsePipelines(pipelines);
        runtime.graph.Attach(object, runtime.graph.activeScene());
        return root;
    }
    void RunFrame(double seconds = 1.0 / 60.0) { runtime.loop.RunFrame(seconds); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }

    AssetsFolder assets;
    engine::Runtime runtime;
    FakeRemoteConfig* remote = nullptr;
    ContextPipelines pipelines;
    std::vector<std::string> entries;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int listener_ = 0;
};

TEST_F(ContextRootTest, SetsThePaceAndLogsTheStartUpLines) {
    // A screen that reports a refresh rate of 0 gets a target of 60 frames a second; a reported
    // rate such as 144 is taken as it is.
    for (const auto& [refreshRate, expected] : {std::pair{0, 60}, std::pair{144, 144}}) {
        lines.clear();
        runtime.screen = {};
        runtime.screen.refreshRate = refreshRate;
        MakeRoot({});

        EXPECT_EQ(runtime.time.targetFrameRate(), expected);
        EXPECT_EQ(runtime.time.vSyncCount(), 0);
        EXPECT_TRUE(runtime.screen.neverSleep);
        EXPECT_THAT(lines, ElementsAre("Context Root Pre Init",
                                       "Target Framerate: " + std::to_string(expected),
                                       "Context Root Setup Container"));
    }
}

TEST_F(ContextRootTest, BindsTheDatabasesInOrderThenTheServices) {
    MakeRoot({"databases/Tags", "databases/Events"});
    IGNContainer& container = *GNContextRoot::Container();
    const std::vector<Gannet::GNObject*> bindings = container.Bindings();

    // The container itself, the 2 databases and 18 services make 21. A service added to the root
    // changes this count and shifts the indices after it.
    ASSERT_EQ(bindings.size(), 21u);
    EXPECT_EQ(bindings[0], &container);
    EXPECT_NE(dynamic_cast<Gannet::GNTagsDatabase*>(bindings[1]), nullptr);
    EXPECT_NE(dynamic_cast<Gannet::GNEventsDatabase*>(bindings[2]), nullptr);
    EXPECT_NE(dynamic_cast<Gannet::GNScenesService*>(bindings[3]), nullptr);
    // Resolving by the interface must give the very object bound at this index, not a second
    // instance. The order is checked as well, because a service may use those bound above it while
    // it is initialised.
    EXPECT_EQ(bindings[3], container.Resolve<Gannet::IGNScenesService>());
    EXPECT_NE(dynamic_cast<Gannet::GNUIService*>(bindings[4]), nullptr);
    EXPECT_EQ(bindings[4], container.Resolve<Gannet::IGNUIService>());
    EXPECT_EQ(bindings[5], container.Resolve<Gannet::IGNTagsService>());
    EXPECT_EQ(bindings[6], container.Resolve<Gannet::IGNWorldsService>());
    EXPECT_NE(dynamic_cast<Gannet::GNEventsService*>(bindings[7]), nullptr);
    EXPECT_EQ(bindings[7], container.Resolve<Gannet::IGNEventsService>());
    EXPECT_NE(dynamic_cast<Gannet::GNAnalyticsService*>(bindings[8]), nullptr);
    EXPECT_EQ(bindings[8], container.Resolve<Gannet::IGNAnalyticsService>());
    EXPECT_NE(dynamic_cast<Gannet::GNSplitPoolService*>(bindings[9]), nullptr);
    EXPECT_EQ(bindings[9], container.Resolve<Gannet::IGNPoolsService>());
    EXPECT_EQ(bindings[10], container.Resolve<GameSettingsService>());
    EXPECT_EQ(bindings[11], container.Resolve<IInputService>());
    EXPECT_EQ(bindings[12], container.Resolve<SaveService>());
    EXPECT_EQ(bindings[13], container.Resolve<ItemService>());
    EXPECT_EQ(bindings[14], container.Resolve<BuildingsService>());
    EXPECT_EQ(bindings[15], container.Resolve<WorkersService>());
    EXPECT_EQ(bindings[16], container.Resolve<ProductsService>());
    EXPECT_EQ(bindings[17], container.Resolve<PlayerParametersService>());
    EXPECT_EQ(bindings[18], container.Resolve<SoundService>());
    EXPECT_EQ(bindings[19], container.Resolve<BalanceService>());
    EXPECT_EQ(bindings[20], container.Resolve<GuidanceService>());
    // The tags service was injected with the bound database.
    EXPECT_NE(container.Resolve<Gannet::IGNTagsService>()->GetGNTagByName("Items/Cash"), nullptr);
}

TEST_F(ContextRootTest, StartingConnectsAnalyticsThroughTheLoggingProvider) {
    MakeRoot({});
    // Drops the start-up lines logged while the root was attached; the analytics line comes only
    // with the first frame.
    lines.clear();
    RunFrame();
    EXPECT_THAT(lines, ElementsAre("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>"));
}

TEST_F(ContextRootTest, AppliesTheRemoteOverrideOnlyOfDatabasesWithARemoteKey) {
    // Set before MakeRoot, since the root asks for its overrides while it is being attached.
    remote->answers["Tags"] = kRemoteTags;
    MakeRoot({"databases/Events", "databases/Tags"});

    // The events database comes first in the list but has an empty RemoteKey, so no request is
    // made for it.
    EXPECT_THAT(remote->asked, ElementsAre("Tags"));
    auto* tags = GNContextRoot::Container()->Resolve<Gannet::IGNTagsService>();
    EXPECT_NE(tags->GetGNTagByName("Items/Food"), nullptr);
    // Cash is gone because the override's groups take the place of the authored ones instead of
    // being added to them.
    EXPECT_EQ(tags->GetGNTagByName("Items/Cash"), nullptr);
}

TEST_F(ContextRootTest, AnEmptyOverrideOrAnEmptyAnswerLeavesTheDatabaseAsAuthored) {
    const nlohmann::json authored = nlohmann::json::parse(kTagsFile);
    // An empty object and an empty string both mean that nothing is overridden.
    for (const char* answer : {"{}", ""}) {
        remote->answers["Tags"] = answer;
        MakeRoot({"databases/Tags", "databases/Pools"});
        auto* database = GNContextRoot::Container()->Resolve<Gannet::GNTagsDatabase>();
        ASSERT_NE(database, nullptr) << "answer '" << answer << "'";
        // Comparing the whole JSON also catches a field that gets lost or changed between reading
        // the file and writing it back.
        EXPECT_EQ(database->ToJson(), authored) << "answer '" << answer << "'";
    }
    EXPECT_THAT(errors, IsEmpty());
}

// No answer is set here, so the fake returns the default that the root passed along with the key.
// The database has to accept that default without an error.
TEST_F(ContextRootTest, AnAbsentRemoteKeyAppliesTheDefaultEmptyOverride) {
    MakeRoot({"databases/Tags", "databases/Pools"});
    EXPECT_THAT(remote->asked, ElementsAre("Tags"));
    EXPECT_NE(GNContextRoot::Container()->Resolve<Gannet::GNTagsDatabase>(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

// One case: the file of the database `key` (its remote key too), bound after the tags, and the
// remote answer for it.
struct NonsenseCase {
    const char* key;
    std::string file;
    // Left empty when the case needs no override; the loop then answers "{}".
    std::string remote;
    // A part of the expected line, matched as a substring after "cannot start: ".
    std::string error;
};

TEST_F(ContextRootTest, DataThatMakesNoSenseStopsTheSetupWithOneLineNamingTheFileAndTheField) {
    // Cash has the id and name found in kTagsFile. Gem below is just as well formed, but its id is
    // not in that file, so it fails only when it is checked against the bound tags.
    const std::string cash =
        R"({"type": "ValueItem", "itemTag": )"
        R"({"id": "f255e6cd-a73d-44af-9678-b4b2c31c2227", "name": "Items/Cash"}})";
    const std::string gem =
        R"({"type": "ValueItem", "itemTag": )"
        R"({"id": "7d0c5b6a-0000-4000-8000-000000000001", "name": "Items/Gem"}})";
    const auto items = [](const std::string& list) {
        return R"({"type": "ItemsDatabase", "RemoteKey": "Items", "items": [)" + list + "]}";
    };
    // The index is the item's place in its array: 1 for Gem listed after Cash in the file, 0 when
    // the remote list holds Gem alone.
    const auto unknownGem = [](int index) {
        return R"(field "items"[)" + std::to_string(index) +
               R"(].itemTag: "Items/Gem" (id "7d0c5b6a-0000-4000-8000-000000000001") is not a )"
               "tag of the tags database";
    };
    // Bad data in a file is reported under the file's name, as in "Items.json", and bad data in an
    // override under the database's name with its remote key. The first three cases fail in the
    // file, the last three in the override.
    const NonsenseCase cases[] = {
        {"Items",
         items(
             R"({"type": "ValueItem", "itemTag": {"id": "f255e6cd-a73d-44af-9678-b4b2c31c2227"}})"),
         "", R"(Items.json: field "items"[0].itemTag: an item needs a tag with an id and a name)"},
        {"Items", items(cash + ", " + gem), "", "Items.json: " + unknownGem(1)},
        {"Products", R"({"type": "ProductsDatabase", "products": [{"cost": {"count": -5}}]})", "",
         R"(Products.json: field "products"[0].cost.count: expected a count of 0 or more, got -5)"},
        {"Items", items(cash), R"({"itmes": []})",
         R"(Items (remote key "Items"): unknown field "itmes")"},
        {"Items", items(cash), R"({"items": [)" + gem + "]}",
         R"(Items (remote key "Items"): )" + unknownGem(0)},
        {"PlayerParameters",
         R"({"type": "PlayerParametersDatabase", "RemoteKey": "PlayerParameters"})",
         R"({"parameters": [{"upgradesData": [{"price": -1}]}]})",
         R"(Player Parameters (remote key "PlayerParameters"): field "parameters"[0].upgradesData[0].price: expected a count of 0 or more, got -1)"},
    };
    for (const NonsenseCase& c : cases) {
        // Each case gets its own folder and runtime, because a failed set-up ends its run. Without
        // the suffix the folder would be the fixture's own, and its destructor would delete the
        // files the fixture still uses.
        AssetsFolder folder("-case");
        folder.Write("databases/" + std::string(c.key) + ".json", c.file);
        engine::Runtime caseRuntime(Settings(folder));
        auto config = std::make_unique<FakeRemoteConfig>();
        config->answers[c.key] = c.remote.empty() ? "{}" : c.remote;
        caseRuntime.SetRemoteConfig(std::move(config));
        // The log listener is not bound to one runtime, so what caseRuntime logs reaches the
        // fixture's errors too.
        errors.clear();

        engine::GameObject& object = caseRuntime.graph.CreateDetached("Context Root");
        ContextRoot& root = object.AddComponent<ContextRoot>();
        root.databases = {{"databases/Tags"}, {"databases/" + std::string(c.key)}};
        root.UsePipelines(pipelines);
        caseRuntime.graph.Attach(object, caseRuntime.graph.activeScene());

        ASSERT_EQ(errors.size(), 1u) << c.error;
        EXPECT_THAT(errors[0], HasSubstr("cannot start: "));
        EXPECT_THAT(errors[0], HasSubstr(c.error));
        EXPECT_EQ(caseRuntime.exitCode(), 1) << c.error;
        // Services are bound after the databases, so a database that is refused must leave the
        // container without them.
        EXPECT_EQ(GNContextRoot::Container()->Resolve<ItemService>(), nullptr)
            << "no service is bound";
    }
}

TEST_F(ContextRootTest, TwoDatabasesOfOneClassStopTheSetup) {
    // Both files hold the same text, but it is the shared class that clashes: the container takes
    // one object of a type.
    MakeRoot({"databases/Tags", "databases/MoreTags"});
    // A frame is run as well, to show that the stopped root adds no second error when it would
    // otherwise start.
    RunFrame();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot start: Object of this type already exists "
                                              "in the dependency container")));
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_EQ(runtime.exitCode(), 1);
    EXPECT_EQ(GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>(), nullptr);
}

// Sees, at its injection, what the root bound before and after it.
class LateProbe : public virtual Gannet::IGNService {
    GN_TYPE(LateProbe, Gannet::IGNService)
public:
    // Names Init as the method to inject; its parameter types say which bound objects it is given.
    static void DescribeInjection(Gannet::GNInjection<LateProbe>& injection) {
        injection.Method(&LateProbe::Init);
    }
    // A pointer that is not null would only show that the tags service is bound. Finding
    // Items/Cash shows that it also has its database by the time this later service is injected.
    void Init(Gannet::IGNTagsService* tags) {
        rootJournal->push_back(std::string("tags ready: ") +
                               (tags && tags->GetGNTagByName("Items/Cash") ? "yes" : "no"));
    }
};

// Bound before the root's services and yet asks for LateProbe, which is bound last. Getting all
// four objects shows that injection waits until the binding is over.
class EarlyProbe : public virtual Gannet::IGNService {
    GN_TYPE(EarlyProbe, Gannet::IGNService)
public:
    static void DescribeInjection(Gannet::GNInjection<EarlyProbe>& injection) {
        injection.Method(&EarlyProbe::Init);
    }
    void Init(Gannet::GNTagsDatabase* database, Gannet::IGNTagsService* tags,
              Gannet::IGNWorldsService* worlds, LateProbe* late) {
        rootJournal->push_back(std::string("all bound: ") +
                               (database && tags && worlds && late ? "yes" : "no"));
    }
};

class ProbedRoot : public ContextRoot {
protected:
    // Puts one probe before and one after everything that ContextRoot::Setup binds, which is what
    // gives the two probes their different views. Moving either call would change what the tests
    // prove.
    void Setup(IGNContainer& container) override {
        container.Bind(std::make_unique<EarlyProbe>());
        ContextRoot::Setup(container);
        container.Bind(std::make_unique<LateProbe>());
    }
};

TEST_F(ContextRootTest, EveryServiceIsInjectedOnceAllAreBoundAndAfterThoseAboveIt) {
    MakeRoot<ProbedRoot>({"databases/Tags"});
    // Exactly two entries, so a probe injected twice or the two injected in reverse order would
    // fail here.
    EXPECT_THAT(entries, ElementsAre("all bound: yes", "tags ready: yes"));
}

// A view on a pooled object: notes when it is injected.
class ProbeView : public Gannet::GNView {
    GN_TYPE(ProbeView, Gannet::GNView)
protected:
    void Init() override { rootJournal->push_back("pooled view injected"); }
};

TEST_F(ContextRootTest, PooledObjectsAreMadeWhenTheRootStartsOnceEveryServiceIsInitialised) {
    // The prefab file names its component "ProbeView", so the registry has to know that name
    // before the pool loads the template.
    runtime.registry.Register<ProbeView>("ProbeView");
    MakeRoot<ProbedRoot>({"databases/Tags", "databases/ProbePools"});
    // Attaching the root binds the pool service but makes no pools; that waits for the first
    // frame.
    EXPECT_FALSE(GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>()->IsInitialized());
    RunFrame();
    EXPECT_THAT(entries, ElementsAre("all bound: yes", "tags ready: yes", "pooled view injected"));
    EXPECT_TRUE(GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>()->IsInitialized());
}

TEST_F(ContextRootTest, BuildsTheGroupsInOrderEachSetUpBeforeTheNextIsFilled) {
    MakeRoot(
        {},
        {{Recording("fixed1"), Recording("fixed2")}, {Recording("update")}, {Recording("late")}});
    // Attaching makes no system either: the factories are first called when the root starts.
    EXPECT_THAT(entries, IsEmpty());
    RunFrame();
    // Both fixed systems are made before either is set up, and the update factory is called only
    // after both set-ups. A system's Setup can thus count on its own group being complete, but not
    // on the groups after it.
    EXPECT_THAT(entries, ElementsAre("fixed1:made", "fixed2:made", "fixed1:setup", "fixed2:setup",
                                     "update:made", "update:setup", "late:made", "late:setup"));
}

TEST_F(ContextRootTest, NoSystemRunsWhileThePoolsAreNotMade) {
    // Without a pools database the pool service makes no pool and never reports ready.
    MakeRoot({}, {{Recording("fixed")}, {Recording("update")}, {Recording("late")}});
    EXPECT_FALSE(GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>()->IsInitialized());
    // Frames of 0.05 seconds are long enough for fixed steps, as 0.04 seconds already gives two in
    // the next test. A count of zero therefore means the ticks were held back, not that no step
    // was due.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrame(0.05);
    }
    // One set-up for each of the three groups: only the ticks wait for the pools.
    EXPECT_EQ(Count("fixed:setup") + Count("update:setup") + Count("late:setup"), 3);
    EXPECT_EQ(Count("fixed:tick") + Count("update:tick") + Count("late:tick"), 0);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no pools database is bound")));
}

TEST_F(ContextRootTest, TheGroupsRunOnceThePoolsAreMade) {
    MakeRoot({"databases/Pools"},
             {{Recording("fixed")}, {Recording("update")}, {Recording("late")}});
    // A frame of zero length starts the root without giving the fixed step any time, so the 0.04
    // seconds of the next frame yield exactly two fixed ticks, followed by one update and one late
    // update.
    RunFrame(0.0);
    entries.clear();
    RunFrame(0.04);
    EXPECT_THAT(entries, ElementsAre("fixed:tick", "fixed:tick", "update:tick", "late:tick"));
}

// The frame still plays, and the run then ends as failed, as for any broken asset.
TEST_F(ContextRootTest, ATemplateThatCannotBeMadeGetsOneErrorAndFailsTheRunAfterItsFrame) {
    MakeRoot({"databases/BrokenPools"}, {{}, {Recording("update")}, {}});
    RunFrame();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("pool \"Items/Ghost\" not made")));
    // Unlike a missing pools database, a single template that fails does not hold the systems
    // back.
    EXPECT_EQ(Count("update:tick"), 1);
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_EQ(runtime.exitCode(), 1);
}

TEST_F(ContextRootTest, AnErrorRepeatingPassAfterPassIsLoggedOnceAndAgainWhenItChanges) {
    // The empty pools database is needed for the systems to tick at all. The recording system
    // stands behind the failing one in the same group, so its ticks count the passes that got past
    // the failure.
    MakeRoot({"databases/Pools"}, {{}, {Make<RepeatingFailureSystem>(), Recording("after")}, {}});
    RunFrame();
    entries.clear();
    // Seven passes give three lines: the first A is logged and the next two are not, the first B
    // is logged and its repeat is not, the null pass ends well, and the last B is logged anew. The
    // cast is needed because a bare nullptr has another type than the strings, and the list's
    // element type could not be deduced.
    for (const char* failure : {"A", "A", "A", "B", "B", static_cast<const char*>(nullptr), "B"}) {
        repeatingFailure = failure;
        RunFrame();
    }
    // The pointer is global and outlives the test, so it is put back to null for whatever runs
    // next.
    repeatingFailure = nullptr;
    const auto line = [](const std::string& message) {
        return "Update of ContextRoot on 'Context Root' failed: " + message +
               " (logged once while it repeats)";
    };
    EXPECT_THAT(errors, ElementsAre(line("A"), line("B"), line("B")))
        << "a pass that ended well forgets the error";
    EXPECT_EQ(Count("after:tick"), 1) << "each failed pass still ends at the error";
}

TEST_F(ContextRootTest, DestroyingTheRootTearsTheGroupsDownAndKeepsTheServices) {
    ContextRoot& root = MakeRoot(
        {"databases/Pools"}, {{Recording("fixed")}, {Recording("update")}, {Recording("late")}});
    RunFrame();
    // Taken while the root exists and used after it is gone, so the checks below rely on the
    // container outliving the root.
    IGNContainer* container = GNContextRoot::Container();

    runtime.graph.Destroy(root.gameObject());
    // This frame completes the destroy. The entries it adds are cleared, so that anything found
    // later comes from a group still running.
    RunFrame();
    entries.clear();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame(0.05);
    }
    EXPECT_THAT(entries, IsEmpty());
    auto* worlds = container->Resolve<Gannet::IGNWorldsService>();
    ASSERT_NE(worlds, nullptr);
    EXPECT_TRUE(worlds->Default().IsAlive());
}

TEST_F(ContextRootTest, TeardownDestroysTheGroupsInOrder) {
    // No database is needed, since the groups are made and set up even when there are no pools,
    // and so have something to tear down.
    ContextRoot& root =
        MakeRoot({}, {{Recording("fixed")}, {Recording("update")}, {Recording("late")}});
    RunFrame();
    entries.clear();
    runtime.graph.Destroy(root.gameObject());
    // Carries out the pending destroy without running another frame. The groups go in the order
    // they were built, not in reverse.
    runtime.graph.RemoveDestroyed();
    EXPECT_THAT(entries, ElementsAre("fixed:destroy", "update:destroy", "late:destroy"));
}

}  // namespace
}  // namespace Client
