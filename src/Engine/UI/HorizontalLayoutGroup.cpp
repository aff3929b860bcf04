/*
 * Lays out a row in two independent passes, one per axis, with axis 0 meaning x and axis 1 meaning
 * y. The horizontal pass first sums the children's sizes, then walks them again to hand out any
 * surplus and place them from left to right. The vertical pass fits each child to the group's
 * height on its own. Both passes read the group's current rectangle and write children through
 * SetChildAlongAxis, so the group itself must have its final rectangle first.
 */
#include "Engine/UI/HorizontalLayoutGroup.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Clamps as a layout does: a minimum above the maximum wins.
float ClampSize(float value, float min, float max) {
    // std::clamp is undefined when the minimum exceeds the maximum, so the order of the tests
    // decides here.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

// Puts the child's edge on the parent's left (x) or top (y) edge, `position` inside it, with
// the child's size along that axis `size`.
void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    glm::vec2 anchorMin = child.anchorMin();
    glm::vec2 anchorMax = child.anchorMax();
    glm::vec2 sizeDelta = child.sizeDelta();
    glm::vec2 anchored = child.anchoredPosition();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    // With both anchors on one edge the element no longer stretches along this axis, so sizeDelta
    // is its size.
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    // Anchored positions refer to the pivot and y grows upwards. At position 10 with a centred
    // pivot, a width of 100 gives x = 10 + 50 = 60, and a height of 40 gives y = -10 - 20 = -30.
    anchored[axis] =
        axis == 0 ? position + size * child.pivot().x : -position - size * (1.0f - child.pivot().y);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace

void HorizontalLayoutGroup::DescribeFields(FieldList<HorizontalLayoutGroup>& fields) {
    fields.Field("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
        .Field("paddingRight", &HorizontalLayoutGroup::paddingRight)
        .Field("paddingTop", &HorizontalLayoutGroup::paddingTop)
        .Field("paddingBottom", &HorizontalLayoutGroup::paddingBottom)
        .Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
        .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Awake() {
    RectTransform::Require(gameObject());
    CheckAuthoredEnum(childAlignment, ChildAlignment::LowerRight, ChildAlignment::UpperLeft, *this,
                      "HorizontalLayoutGroup", "childAlignment");
}

// Skipped children count for neither size nor spacing, so hiding one closes its gap.
template <class Visit>
void HorizontalLayoutGroup::ForEachChild(Visit&& visit) const {
    for (const Transform* child : transform().children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) {
            continue;
        }
        if (RectTransform* rect = RectTransformOf(object)) {
            visit(*rect);
        }
    }
}

HorizontalLayoutGroup::ChildSize HorizontalLayoutGroup::SizeOf(const RectTransform& child,
                                                               int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // sizeDelta stands for the child's size, which relies on its anchors meeting along this axis,
    // as SetChildAlongAxis leaves them.
    const float own = control ? 0.0f : child.sizeDelta()[axis];
    return {own, own, expand ? 1.0f : 0.0f};
}

float HorizontalLayoutGroup::Alignment(int axis) const {
    const int alignment = static_cast<int>(childAlignment);
    // Depends on the enumerators running row by row, three to a row. MiddleRight is 5: 5 % 3 = 2
    // gives 1.0 across, and 5 / 3 = 1 gives 0.5 down.
    return static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
}

float HorizontalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const RectTransform* own = RectTransformOf(gameObject());
    const float available = own ? own->rect().size()[axis] : 0.0f;
    const float padding = axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    // May be negative when the content is too large; centred content then overhangs equally on
    // both sides. With width 300, paddings of 10 and content of 200, the surplus is 80 and
    // centring starts at 10 + 40 = 50.
    const float surplus = available - (requiredWithoutPadding + padding);
    return (axis == 0 ? paddingLeft : paddingTop) + surplus * Alignment(axis);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    const RectTransform* own = RectTransformOf(gameObject());
    if (!own) {
        return;
    }
    const float size = own->rect().width;
    const float padding = paddingLeft + paddingRight;
    int count = 0;
    // The totals start from the padding so that they compare directly with the full width.
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    ForEachChild([&](const RectTransform& child) {
        const ChildSize sizes = SizeOf(child, 0);
        totalMin += sizes.min;
        totalPreferred += sizes.preferred;
        totalFlexible += sizes.flexible;
        ++count;
    });
    if (count == 0) {
        return;
    }
    // Relies on the return above: with no children the gap count would be -1.
    const float gaps = spacing * static_cast<float>(count - 1);
    totalMin += gaps;
    totalPreferred += gaps;

    float position = paddingLeft;
    float flexibleShare = 0.0f;
    // Three uncontrolled children of width 100 with paddings and spacing of 10 need 340. In a row
    // of 490 the surplus is 150, so force expand makes each cell 150 wide, starting at 10, 170 and
    // 330. Without a surplus the row starts at the left padding whatever the alignment.
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // StartOffset adds the padding itself, so it is taken out of the total here.
            position = StartOffset(0, totalPreferred - padding);
        } else {
            flexibleShare = surplus / totalFlexible;
        }
    }
    float minToPreferred = 0.0f;
    if (totalMin != totalPreferred) {
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    ForEachChild([&](RectTransform& child) {
        const ChildSize sizes = SizeOf(child, 0);
        const float cell =
            std::lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (childControlWidth) {
            SetChildAlongAxis(child, 0, position, cell);
        } else {
            const float width = child.sizeDelta().x;
            // Aligns the child inside its cell: a width of 100 centred in a cell of 150 moves by
            // 25.
            SetChildAlongAxis(child, 0, position + (cell - width) * Alignment(0), width);
        }
        position += cell + spacing;
    });
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    const RectTransform* own = RectTransformOf(gameObject());
    if (!own) {
        return;
    }
    const float size = own->rect().height;
    const float inner = size - paddingTop - paddingBottom;
    ForEachChild([&](RectTransform& child) {
        const ChildSize sizes = SizeOf(child, 1);
        // With force expand the child's slot is the whole inner height; otherwise it is capped at
        // the child's own height, or 0 when controlled. A child of 120 in an inner height of 100
        // keeps 120, since its minimum wins.
        const float required =
            ClampSize(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
        const float start = StartOffset(1, required);
        if (childControlHeight) {
            SetChildAlongAxis(child, 1, start, required);
        } else {
            const float height = child.sizeDelta().y;
            // Has an effect when the slot is taller than the child, as with force expand;
            // otherwise StartOffset has already aligned it.
            SetChildAlongAxis(child, 1, start + (required - height) * Alignment(1), height);
        }
    });
}

}  // namespace engine::ui
