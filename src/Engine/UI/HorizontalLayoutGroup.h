#pragma once
// Lays the active child elements of its object out in a row, left to right, inside the
// element's rectangle less the padding, with `spacing` between them.
//
// Sizes. A child keeps its own size along an axis the group does not control. Along an axis
// it controls, a child has no size of its own (min and preferred 0): with force expand the
// children share the free space equally, without it they shrink to nothing. Force expand
// without control spreads the children's cells over the free space and aligns each child in its
// cell. Children that do not fill the row are placed by `childAlignment`.
//
// The group lays its children out at every canvas update; SetLayoutHorizontal,
// SetLayoutVertical and LayoutRebuilder::ForceRebuildLayoutImmediate do it at once.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine::ui {

class RectTransform;

/// Where children that leave room are placed: row (upper, middle, lower) by column (left,
/// center, right).
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class HorizontalLayoutGroup : public Component {
public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    /// Places the children along the row (x positions and, when controlled, widths).
    void SetLayoutHorizontal();
    /// Places the children across the row (y positions and, when controlled, heights).
    void SetLayoutVertical();

    static void DescribeFields(FieldList<HorizontalLayoutGroup>& fields);

protected:
    void Awake() override;

private:
    struct ChildSize {
        float min;
        float preferred;
        float flexible;
    };
    ChildSize SizeOf(const RectTransform& child, int axis) const;
    // The children taking part: the RectTransforms of the child objects active in the
    // hierarchy, visited in order.
    template <class Visit>
    void ForEachChild(Visit&& visit) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float Alignment(int axis) const;
};

}  // namespace engine::ui
