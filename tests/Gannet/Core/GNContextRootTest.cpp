/*
 * Checks that adding a context root to a scene object builds and fills its service container at
 * once, while the Init hook waits for the first frame. The roots and the probe service write their
 * steps to a journal reached through a file-level pointer, which the fixture points at its own
 * vector for the length of one test. The last case uses a bare scene graph to make creation fail;
 * the others go through an engine runtime.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Null outside a test. PreInit, Setup, Init and the probe write through it unchecked, so they may
// only run while the fixture is alive.
std::vector<std::string>* rootJournal = nullptr;

class ProbeService : public virtual IGNService {
    GN_TYPE(ProbeService, IGNService)
public:
    static void DescribeInjection(GNInjection<ProbeService>& injection) {
        injection.Method(&ProbeService::Init);
    }
    void Init() { rootJournal->push_back("inject service"); }
};

// Journals its steps and binds a probe service in Setup.
class JournalRoot : public GNContextRoot {
public:
    IGNContainer* setupContainer = nullptr;
    IGNContainer* initContainer = nullptr;

protected:
    void PreInit() override { rootJournal->push_back("PreInit"); }
    void Setup(IGNContainer& container) override {
        rootJournal->push_back("Setup");
        setupContainer = &container;
        // Ownership moves into the container. "Setup" is journaled before this call, so it
        // precedes "inject service" however early the injection happens.
        container.Bind(std::make_unique<ProbeService>());
    }
    void Init(IGNContainer& container) override {
        rootJournal->push_back("Init");
        initContainer = &container;
    }
};

class GNContextRootTest : public ::testing::Test {
protected:
    GNContextRootTest() {
        rootJournal = &entries;
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    // The listener captures this fixture, so it has to go before the error list does. The log
    // switch and the debug flag are process-wide and are put back for later tests.
    ~GNContextRootTest() override {
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        GNDebug::SetDebug(true);
        rootJournal = nullptr;
    }

    std::vector<std::string> entries;
    std::vector<std::string> errors;

private:
    int listener_ = 0;
};

TEST_F(GNContextRootTest, FillsAndInjectsTheContainerAtCreationAndInitsItAtStart) {
    engine::Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    JournalRoot& root = runtime.graph.CreateObject("Root").AddComponent<JournalRoot>();
    EXPECT_THAT(entries, ElementsAre("PreInit", "Setup", "inject service"));
    EXPECT_EQ(root.setupContainer, GNContextRoot::Container());
    EXPECT_NE(GNContextRoot::Container()->Resolve<ProbeService>(), nullptr);

    // Init is missing from the journal until this frame runs, and it must then receive the very
    // container that Setup filled.
    runtime.loop.RunFrame(1.0 / 60.0);
    EXPECT_THAT(entries, ElementsAre("PreInit", "Setup", "inject service", "Init"));
    EXPECT_EQ(root.initContainer, root.setupContainer);
}

TEST_F(GNContextRootTest, ALaterRootTakesTheSlotAndTheEarlierContainerStaysUsable) {
    engine::Runtime runtime({BEACH_TEST_DATA_DIR, 1});
    runtime.graph.CreateObject("First").AddComponent<JournalRoot>();
    IGNContainer* first = GNContextRoot::Container();
    ProbeService* service = first->Resolve<ProbeService>();
    runtime.graph.CreateObject("Second").AddComponent<JournalRoot>();

    // Code that kept a pointer to the first container must still get the same service instance
    // from it after the slot has moved on.
    EXPECT_NE(GNContextRoot::Container(), first);
    EXPECT_EQ(first->Resolve<ProbeService>(), service);
}

TEST_F(GNContextRootTest, TurnsTheDebugFlagOnWhenTheRunAsksForIt) {
    engine::RuntimeSettings settings{BEACH_TEST_DATA_DIR, 1};
    settings.debugRequested = true;
    engine::Runtime runtime(settings);
    // Cleared after the runtime is built and before the root is added, so a flag that is on
    // afterwards was set by creating the root.
    GNDebug::SetDebug(false);
    runtime.graph.CreateObject("Root").AddComponent<JournalRoot>();
    EXPECT_TRUE(GNDebug::IsDebug());
    EXPECT_TRUE(GNContextRoot::DebugFlagFor(true));
}

TEST_F(GNContextRootTest, ARootWhoseCreationFailedIsNotStarted) {
    // A graph without a runtime: the root cannot read the run's settings.
    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{1};
    engine::Routines routines{time};
    engine::SceneGraph graph({registry, time, random, routines});
    // The failure is logged as an error and does not leave AddComponent as an exception, so the
    // test carries on to RunStarts.
    graph.CreateObject("Bare Root").AddComponent<JournalRoot>();
    graph.RunStarts();

    // ElementsAre without arguments matches an empty list: neither PreInit during creation nor
    // Init during RunStarts was reached.
    EXPECT_THAT(entries, ElementsAre());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("made without a runtime")));
}

}  // namespace
}  // namespace Gannet
