/*
 * Checks that copying a template, given as an object or as one of its components, yields a copy
 * whose injection has run by the time the call returns. The fixture builds a context root in the
 * graph and a detached template, "Crate" with the child "Lid", and the tests copy that template.
 * Each StepView writes its steps through a global pointer into the fixture's list, so order can be
 * compared across objects.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Core/GNInstantiate.h"
#include "Gannet/Core/GNView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;

// Views are created by the graph and get no reference to the fixture, so they find its list here.
// Outside a fixture's life this is null, and a step run then would dereference it.
std::vector<std::string>* instantiateJournal = nullptr;

class StepView : public GNView {
    GN_TYPE(StepView, GNView)
protected:
    void PreInit() override { Record("PreInit"); }
    void Init() override { Record("Init"); }
    void Update() override { Record("Update"); }

private:
    void Record(const char* step) {
        instantiateJournal->push_back(gameObject().name() + ":" + step);
    }
};

class GNInstantiateTest : public ::testing::Test {
protected:
    // The journal pointer is set before any view is added. Steps do not run on the detached
    // template, so the list is still empty when a test makes its copy.
    GNInstantiateTest() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        instantiateJournal = &entries;
        runtime.registry.Register<StepView>("StepView");
        runtime.graph.CreateObject("Root").AddComponent<GNContextRoot>();
        original = &runtime.graph.CreateDetached("Crate");
        original->AddComponent<StepView>();
        engine::GameObject& lid = runtime.graph.CreateDetached("Lid");
        lid.AddComponent<StepView>();
        lid.transform().SetParent(&original->transform());
        original->transform().SetLocalPosition({1, 2, 3});
    }
    ~GNInstantiateTest() override { instantiateJournal = nullptr; }

    // Declared before the runtime and so destroyed after it.
    std::vector<std::string> entries;
    engine::Runtime runtime;
    engine::GameObject* original = nullptr;
};

TEST_F(GNInstantiateTest, TheCopyIsInjectedAtOnceAndNotAgainAtItsStart) {
    engine::GameObject* copy = GNInstantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->attached());
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
    // PreInit runs through the whole copy before the first Init, parent before child. Only the
    // root of the copy gets the "(Clone)" suffix.
    EXPECT_THAT(entries, ElementsAre("Crate (Clone):PreInit", "Lid:PreInit", "Crate (Clone):Init",
                                     "Lid:Init"));
    entries.clear();
    runtime.loop.RunFrame(1.0 / 60.0);
    // A view that had not been injected would run Init at its start in this frame; only Update
    // appears, so the earlier injection counted.
    EXPECT_THAT(entries, ElementsAre("Crate (Clone):Update", "Lid:Update"));
}

TEST_F(GNInstantiateTest, PlacesTheCopyAsAsked) {
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    engine::GameObject* placed = GNInstantiate(original, glm::vec3(5, 0, 0), turn);
    EXPECT_EQ(placed->transform().position(), glm::vec3(5, 0, 0));
    // The dot product of two unit quaternions is 1 when they describe the same rotation; the
    // tolerance absorbs rounding.
    EXPECT_NEAR(glm::dot(placed->transform().rotation(), turn), 1.0f, 1e-5f);

    // The template is turned first, to show that giving a position alone resets the copy to the
    // identity rotation and does not inherit the template's.
    original->transform().SetLocalRotation(turn);
    engine::GameObject* unrotated = GNInstantiate(original, glm::vec3(0, 0, 4));
    EXPECT_EQ(unrotated->transform().position(), glm::vec3(0, 0, 4));
    EXPECT_EQ(unrotated->transform().rotation(), glm::quat(1, 0, 0, 0));

    engine::GameObject& holder = runtime.graph.CreateObject("Holder");
    holder.transform().SetPosition({10, 0, 0});
    holder.transform().SetLocalScale({2, 2, 2});
    // With true the world placement is kept: under a holder at x = 10 with scale 2, the copy still
    // stands at (1, 2, 3) with scale 1. With false the template's local position is read in the
    // holder's space, so x is 10 + 2 * 1 = 12, y is 4 and z is 6.
    engine::GameObject* kept = GNInstantiate(original, &holder.transform(), true);
    EXPECT_EQ(kept->transform().parent(), &holder.transform());
    EXPECT_EQ(kept->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(kept->transform().lossyScale(), glm::vec3(1, 1, 1));
    engine::GameObject* local = GNInstantiate(original, &holder.transform(), false);
    EXPECT_EQ(local->transform().position(), glm::vec3(12, 4, 6));
}

TEST_F(GNInstantiateTest, AComponentTemplateGivesItsCopyInjectedAlone) {
    const StepView* rootView = original->GetComponent<StepView>();
    StepView* copy = GNInstantiate(rootView);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, rootView);
    EXPECT_EQ(copy->gameObject().name(), "Crate (Clone)");
    // Lid is created and so runs PreInit, but has no Init: a component template injects just the
    // component that is returned, unlike the object template above.
    EXPECT_THAT(entries, ElementsAre("Crate (Clone):PreInit", "Lid:PreInit", "Crate (Clone):Init"));

    EXPECT_EQ(GNInstantiate<StepView>(original)->gameObject().name(), "Crate (Clone)");
}

TEST_F(GNInstantiateTest, AMissingTemplateGivesNothing) {
    // The casts select the object and the component overload, since a bare nullptr has no type to
    // choose by.
    EXPECT_EQ(GNInstantiate(static_cast<const engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(GNInstantiate(static_cast<const StepView*>(nullptr)), nullptr);
    EXPECT_EQ(GNInstantiate<StepView>(nullptr), nullptr);
}

}  // namespace
}  // namespace Gannet
