/*
 * Checks how PickupStackData is read from scene-file JSON, with a NamedObjects table supplying the
 * objects its references point to.
 */
#include "Client/Objects/PickupStackData.h"
#include "RecordFieldReader.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

TEST(PickupStackData, ReadsItsThresholdAndStackObjectFromTheSceneFile) {
    test_support::BareWorld world;
    engine::GameObject& input = world.graph.CreateDetached("Input Stack");
    client_test::NamedObjects refs;
    // The reference is matched against this key, "input", and not against the object's own name,
    // "Input Stack".
    refs.objects = {{"input", &input}};

    const auto data = client_test::ReadRecord<PickupStackData>(
        nlohmann::json::parse(R"({"pickupCount": 3, "stackObject": {"ref": "input"}})"), refs);

    EXPECT_EQ(data.PickupCount(), 3);
    EXPECT_EQ(data.StackObject(), &input);
}

TEST(PickupStackData, RefusesAFractionalThreshold) {
    test_support::BareWorld world;
    client_test::NamedObjects refs;
    // A count of 2.5 raises FieldError and is not cut down to 2.
    EXPECT_THROW(client_test::ReadRecord<PickupStackData>(
                     nlohmann::json::parse(R"({"pickupCount": 2.5, "stackObject": null})"), refs),
                 engine::FieldError);
}

}  // namespace
}  // namespace Client
