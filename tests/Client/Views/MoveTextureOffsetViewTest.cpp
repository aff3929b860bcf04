/*
 * Checks that a texture offset scrolled by the view advances with time, wraps at one unit and
 * shows on everything using the same material. The fixture builds a runtime with the game's
 * components registered and a context root in the graph, then makes renderers that share one
 * material key. The test attaches the view to one of them, runs frames and reads the offset back
 * from both.
 */
#include "Client/RegisterGameComponents.h"
#include "Client/Views/MoveTextureOffsetView.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Gannet/Core/GNContextRoot.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class MoveTextureOffsetViewTest : public ::testing::Test {
protected:
    MoveTextureOffsetViewTest() : runtime({BEACH_ASSETS_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        RegisterGameComponents(runtime.registry);
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
    }
    ~MoveTextureOffsetViewTest() override { engine::SetTerminalLogEnabled(true); }

    engine::MeshRenderer& Sea(const char* name) {
        // The object belongs to the runtime's graph, so the reference returned holds only while
        // the fixture lives.
        engine::MeshRenderer& renderer =
            runtime.graph.CreateObject(name).AddComponent<engine::MeshRenderer>();
        renderer.SetMaterial("materials/Sea");
        return renderer;
    }
    void RunSeconds(int frames, double frameTime) {
        for (int i = 0; i < frames; ++i)
            runtime.loop.RunFrame(frameTime);
    }

    engine::Runtime runtime;
};

TEST_F(MoveTextureOffsetViewTest, ScrollsTheSharedMaterialAndWrapsKeepingTheSign) {
    engine::MeshRenderer& sea = Sea("Sea");
    engine::MeshRenderer& otherSea = Sea("Bay");
    MoveTextureOffsetView& view = sea.gameObject().AddComponent<MoveTextureOffsetView>();
    view.moveTexturesData = {{"_MainTex", {0.5f, -0.25f}}, {"_BumpMap", {1, 1}}};
    // The starting offset comes from the material, so the expected values are built on it rather
    // than on zero.
    const glm::vec2 start = sea.sharedMaterial()->GetTextureOffset("_MainTex");

    // 3 s at 60 frames a second: 1.5 and -0.75 units travelled.
    RunSeconds(180, 1.0 / 60.0);
    const glm::vec2 offset = sea.sharedMaterial()->GetTextureOffset("_MainTex");
    // fmod takes the sign of its first operand: from a start of 0, 1.5 wraps to 0.5 while -0.75
    // stays -0.75.
    const glm::vec2 expected{std::fmod(start.x + 1.5f, 1.0f), std::fmod(start.y - 0.75f, 1.0f)};
    EXPECT_NEAR(offset.x, expected.x, 1e-3f);
    EXPECT_NEAR(offset.y, expected.y, 1e-3f);
    EXPECT_LE(offset.y, 0.0f) << "a negative offset stays negative";
    EXPECT_EQ(otherSea.sharedMaterial()->GetTextureOffset("_MainTex"), offset)
        << "every object of the material scrolls with it";
}

}  // namespace
}  // namespace Client
