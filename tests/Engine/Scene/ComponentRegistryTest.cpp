/*
 * Checks the registry that leads from a component's name, C++ type or live instance to one shared
 * description, which in turn creates and clones components and finds their fields. Each test fills
 * its own registry, so registrations do not carry over.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "SceneGraphFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::scene_test {
namespace {

struct Counter : Component {
    int count = 0;
    float rate = 1.0f;
    static void DescribeFields(FieldList<Counter>& fields) {
        fields.Field("count", &Counter::count).Field("rate", &Counter::rate);
    }
};

struct Plain : Component {};

TEST(ComponentRegistryTypes, RegisteredTypesAreFoundByNameTypeAndInstance) {
    ComponentRegistry registry;
    // The reference is compared again after another type is registered, so descriptions must not
    // move as the registry grows.
    const ComponentType& counter = registry.Register<Counter>("Counter");
    registry.Register<Plain>("Plain");
    EXPECT_EQ(registry.Find("Counter"), &counter);
    EXPECT_EQ(registry.Find(typeid(Counter)), &counter);
    EXPECT_EQ(registry.Find("Missing"), nullptr);
    ASSERT_EQ(counter.fields().size(), 2u);
    // Fields keep the order in which DescribeFields lists them.
    EXPECT_EQ(counter.fields()[1].name, "rate");
    EXPECT_EQ(counter.FindField("rate"), &counter.fields()[1]);
    EXPECT_EQ(counter.FindField("speed"), nullptr);
    EXPECT_TRUE(registry.Find("Plain")->fields().empty());

    const std::unique_ptr<Component> made = counter.Create();
    // `made` is a pointer to the base, so the lookup has to go by the object's dynamic type.
    EXPECT_EQ(registry.TypeOf(*made), &counter);
    // 4 differs from the default 0, which tells a real copy from a freshly created component.
    static_cast<Counter&>(*made).count = 4;
    const std::unique_ptr<Component> copy = counter.Clone(*made);
    EXPECT_EQ(static_cast<Counter&>(*copy).count, 4);
}

TEST(ComponentRegistryTypes, ATypeOrANameRegistersOnlyOnce) {
    ComponentRegistry registry;
    registry.Register<Counter>("Counter");
    // Each registration must throw, with exactly this text.
    const struct {
        std::function<void()> registration;
        const char* error;
    } cases[] = {
        {[&] { registry.Register<Plain>("Counter"); },
         "component type name 'Counter' is already taken by Counter"},
        {[&] { registry.Register<Counter>("Tally"); },
         "component type Counter is already registered as 'Counter'"},
        {[&] { registry.Register<Plain>(""); }, "component type Plain registered without a name"},
    };
    for (const auto& c : cases) {
        try {
            c.registration();
            ADD_FAILURE() << "registered: " << c.error;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // A refused registration leaves nothing behind under the new name.
    EXPECT_EQ(registry.Find("Tally"), nullptr);
}

}  // namespace
}  // namespace engine::scene_test
