#include "Client/Joystick/DynamicJoystickView.h"
#include "Client/Joystick/FloatingJoystickView.h"
#include "JoystickTestWorld.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace Client {
namespace {

using joystick_test::JoystickTestWorld;

// What the floating flavour does, and so the dynamic one too.
template <class Flavour>
class FloatingJoystickViewTest : public ::testing::Test, protected JoystickTestWorld {
protected:
    FloatingJoystickViewTest() { view.handleRange = 1.0f; }

    Flavour& Start() {
        Frame();
        return view;
    }
    bool Shown() const { return view.background->gameObject().activeSelf(); }
    glm::vec2 BaseCentre() const { return view.background->screenPosition(); }

    Flavour& view = this->template MakeJoystick<Flavour>();
};

using Flavours = ::testing::Types<FloatingJoystickView, DynamicJoystickView>;
TYPED_TEST_SUITE(FloatingJoystickViewTest, Flavours);

TYPED_TEST(FloatingJoystickViewTest, TheBaseHidesAtInitAndAppearsUnderTheTouch) {
    this->Start();
    EXPECT_FALSE(this->Shown());

    auto touch = this->At({1.2f, 2.5f});
    this->view.OnPointerDown(touch);
    EXPECT_TRUE(this->Shown());
    EXPECT_VEC2_NEAR(this->BaseCentre(), touch.position);
    EXPECT_EQ(this->input->Input(), glm::vec2(0.0f)) << "the finger is on the centre";

    // Drags are measured from where the base now is.
    touch.position += glm::vec2(50.0f, 0.0f);
    this->view.OnDrag(touch);
    EXPECT_VEC2_NEAR(this->input->Input(), glm::vec2(0.5f, 0.0f));

    this->view.OnPointerUp(touch);
    EXPECT_FALSE(this->Shown());
    EXPECT_EQ(this->input->Input(), glm::vec2(0.0f));
    EXPECT_EQ(this->view.handle->anchoredPosition(), glm::vec2(0.0f));
}

TYPED_TEST(FloatingJoystickViewTest, NoGraphicModeNeverShowsTheBaseButSteers) {
    this->view.noGraphicMode = true;
    this->Start();
    auto touch = this->At({0.0f, 0.0f});
    this->view.OnPointerDown(touch);
    touch.position.y -= 30.0f;
    this->view.OnDrag(touch);
    EXPECT_FALSE(this->Shown());
    EXPECT_VEC2_NEAR(this->input->Input(), glm::vec2(0.0f, -0.3f));
}

TYPED_TEST(FloatingJoystickViewTest, WhileTheServiceIsInactiveTouchesAreIgnored) {
    this->Start();
    const glm::vec2 centre = this->BaseCentre();
    this->input->SetActive(false);
    this->view.OnPointerDown(this->At({2.0f, 2.0f}));
    EXPECT_FALSE(this->Shown());
    EXPECT_EQ(this->BaseCentre(), centre) << "the base did not move";

    // Once active again, a drag of that same press brings the base out where it was.
    this->input->SetActive(true);
    this->view.OnDrag(this->At({0.0f, 0.5f}));
    EXPECT_TRUE(this->Shown());
    EXPECT_VEC2_NEAR(this->input->Input(), glm::vec2(0.0f, 0.5f));
}

// The dynamic base would go on to follow the finger, so the floating one alone shows this.
using FloatingJoystickViewMappingTest = FloatingJoystickViewTest<FloatingJoystickView>;

TEST_F(FloatingJoystickViewMappingTest, ATouchThatCannotBeMappedPutsTheBaseAtTheLocalOrigin) {
    Start();
    // Flattened, the view's rectangle shows no single point for any screen position.
    view.transform().SetLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    view.OnPointerDown(At({1.0f, 1.0f}));
    EXPECT_EQ(view.background->anchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace Client
