/*
 * Checks how a stack child is filled from scene JSON through its field description, and what a
 * default-made one holds.
 */
#include "Client/Objects/StackChild.h"
#include "RecordFieldReader.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

TEST(StackChild, ReadsItsItemKindsAndStackObjectFromTheSceneFile) {
    test_support::BareWorld world;
    engine::GameObject& back = world.graph.CreateDetached("Back Stack");
    client_test::NamedObjects refs;
    refs.objects = {{"back", &back}};

    // The second tag leaves out its name, which the read accepts. The ref "back" is the key given
    // in refs, not the object's own name "Back Stack".
    const auto child = client_test::ReadRecord<StackChild>(nlohmann::json::parse(R"({
        "itemsTag": [{"id": "cash-id", "name": "Items/Cash"}, {"id": "trash-id"}],
        "stackObject": {"ref": "back"}
    })"),
                                                           refs);

    ASSERT_EQ(child.ItemsTag().size(), 2u);
    EXPECT_EQ(child.ItemsTag()[0], Gannet::GNTag("cash-id", "Items/Cash"));
    EXPECT_EQ(child.ItemsTag()[1].Id(), "trash-id");
    // Compared by address: the record points at the object itself.
    EXPECT_EQ(child.StackObject(), &back);
}

TEST(StackChild, DefaultHoldsNoKindsAndNoObject) {
    const StackChild none;
    EXPECT_TRUE(none.ItemsTag().empty());
    EXPECT_EQ(none.StackObject(), nullptr);
}

}  // namespace
}  // namespace Client
