/*
 * Loads scene files through the runtime and checks that the registered rendering components
 * receive every authored value. SetUp writes the assets and scenes and then starts the runtime,
 * which registers the components by the type names the scenes use. The first test loads a scene
 * with one object per component and compares field by field. The second expects a wrong value to
 * stop the load with a message that says where it is.
 */
#include "Engine/Assets/AssetError.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DirectionalLight.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RegisterRenderComponents.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "RenderTestRuntime.h"

namespace engine::render_test {
namespace {

class RegisterRenderComponentsTest : public RenderFixture {
protected:
    // The scenes refer to the sprite and the material by key, so all files are written before
    // Start scans the folder.
    void SetUp() override {
        // This text is not a PNG. The scene must load without decoding the sprite.
        folder.Write("sprites/Dot.png", "read when drawn");
        folder.Write("materials/Sand.json", R"({ "color": [1, 0.9, 0.6, 1] })");
        folder.Write("scenes/Beach.json", R"({ "objects": [
          { "name": "Eye", "components": [ { "type": "Camera", "fields": {
              "fieldOfView": 45, "nearClipPlane": 0.5, "farClipPlane": 200,
              "backgroundColor": [0, 0, 1, 1] } } ] },
          { "name": "Sun", "components": [ { "type": "DirectionalLight", "fields": {
              "color": [1, 1, 0], "intensity": 2, "ambientColor": [0.1, 0.1, 0.1],
              "shadowStrength": 0.2, "shadowPlaneHeight": 0.5 } } ] },
          { "name": "Dune", "components": [ { "type": "MeshRenderer", "fields": {
              "shape": "Cone", "color": [1, 0, 0, 0.5], "material": "materials/Sand",
              "castShadows": false } } ] },
          { "name": "Icon", "components": [ { "type": "SpriteRenderer", "fields": {
              "sprite": "sprites/Dot", "color": [0, 1, 0, 1], "size": [2, 3],
              "faceCamera": true, "sortingOrder": 4, "fillAmount": 0.25 } } ] },
          { "name": "Label", "components": [ { "type": "TextRenderer", "fields": {
              "text": "No Sunbeds!", "fontSize": 0.8, "color": [1, 1, 1, 1],
              "alignX": 0, "alignY": 2, "faceCamera": true, "sortingOrder": 1 } } ] }
        ] })");
        // The value has the right type, a string, but names no known shape. The file does no harm
        // to the other test because a scene is read only when it is loaded.
        folder.Write("scenes/BadShape.json", R"({ "objects": [ { "name": "Odd",
          "components": [ { "type": "MeshRenderer", "fields": { "shape": "Torus" } } ] } ] })");
        Start();
    }

    // Looks an object up by the name given in the scene file and takes its T. Each lookup that
    // finds nothing records a failure with that name.
    template <class T>
    T& Find(const char* name) {
        GameObject* object = runtime().graph.Find(name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
};

TEST_F(RegisterRenderComponentsTest, SceneFilesAuthorEveryFieldOfTheRenderingComponents) {
    // The loaded scene is made the active one before any of the lookups below.
    runtime().graph.SetActiveScene(runtime().scenes.LoadScene("scenes/Beach"));

    const Camera& camera = Find<Camera>("Eye");
    EXPECT_EQ(camera.fieldOfView, 45.0f);
    EXPECT_EQ(camera.nearClipPlane, 0.5f);
    EXPECT_EQ(camera.farClipPlane, 200.0f);
    EXPECT_EQ(camera.backgroundColor, glm::vec4(0, 0, 1, 1));
    // The scene has a single camera, so the main one must be that very component and not merely an
    // equal one.
    EXPECT_EQ(Camera::main(runtime().graph), &camera);

    const DirectionalLight& sun = Find<DirectionalLight>("Sun");
    EXPECT_EQ(sun.color, glm::vec3(1, 1, 0));
    EXPECT_EQ(sun.intensity, 2.0f);
    EXPECT_EQ(sun.ambientColor, glm::vec3(0.1f));
    EXPECT_EQ(sun.shadowStrength, 0.2f);
    EXPECT_EQ(sun.shadowPlaneHeight, 0.5f);
    EXPECT_EQ(DirectionalLight::main(runtime().graph), &sun);

    const MeshRenderer& dune = Find<MeshRenderer>("Dune");
    EXPECT_EQ(dune.shape, PrimitiveShape::Cone);
    EXPECT_EQ(dune.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FALSE(dune.castShadows);
    // The next line reads through this pointer, so a missing material ends the test here.
    ASSERT_NE(dune.sharedMaterial(), nullptr);
    // The material keeps its own colour next to the renderer's: loading (1, 0, 0, 0.5) into the
    // renderer must not change the sand colour from the file.
    EXPECT_EQ(dune.sharedMaterial()->color, glm::vec4(1, 0.9f, 0.6f, 1));

    const SpriteRenderer& icon = Find<SpriteRenderer>("Icon");
    // The field holds the asset's key, not the picture.
    EXPECT_EQ(icon.sprite.key, "sprites/Dot");
    EXPECT_EQ(icon.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(icon.size, glm::vec2(2, 3));
    EXPECT_TRUE(icon.faceCamera);
    EXPECT_EQ(icon.sortingOrder, 4);
    EXPECT_EQ(icon.fillAmount, 0.25f);

    const TextRenderer& label = Find<TextRenderer>("Label");
    EXPECT_EQ(label.text, "No Sunbeds!");
    EXPECT_EQ(label.fontSize, 0.8f);
    // Scenes store alignments as numbers: 0 is Left here, and 2 is Bottom below. Renumbering
    // either enum would change the meaning of existing scene files.
    EXPECT_EQ(label.alignX, ui::TextAlignX::Left);
    EXPECT_EQ(label.alignY, ui::TextAlignY::Bottom);
    EXPECT_TRUE(label.faceCamera);
    EXPECT_EQ(label.sortingOrder, 1);
    // Values alone could match while something was still reported, so the captured log must hold
    // no error either.
    EXPECT_TRUE(errors.empty());
}

TEST_F(RegisterRenderComponentsTest, AnUnknownShapeIsALoadingErrorNamingTheField) {
    try {
        runtime().scenes.LoadScene("scenes/BadShape");
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
        // The message leads from the object to the component to the field, so an author can find
        // the mistake in a large scene.
        EXPECT_NE(std::string(error.what())
                      .find("object \"Odd\", component \"MeshRenderer\", field \"shape\": expected "
                            "a shape name"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace engine::render_test
