#pragma once
// Immediate layout: for code that changed a row's children and reads their places before the
// next canvas update (which lays every group out anyway).

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    /// Places `root` and lays out every enabled layout group at or below it (active objects
    /// only), parents before their children, so that each group sees its final rectangle.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    /// Lays out the enabled layout groups on `object` itself.
    static void LayOutGroupsOn(GameObject& object);

private:
    static void LayOutTree(GameObject& object);
};

}  // namespace engine::ui
