#pragma once
// The game's helpers for scene objects, UI widgets and the money label: a list of objects shown
// or hidden at once, an element's alpha and size, a rectangle kept off the screen's side edges,
// a row laid out again once its children have settled, and a money label put back to rest.

#include "Engine/Core/Routines.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {
class Canvas;
class Graphic;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine::ui

namespace Client {
struct MoneyIndication;
}

namespace Client::Extensions {

/// Shows or hides every object of the list; empty entries are skipped.
void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active);

/// Sets the alpha of the image's (or text's) colour, keeping red, green and blue.
void SetAlpha(engine::ui::Graphic& image, float alpha);

/// The rectangle's size along one axis, keeping its anchors.
void SetHeight(engine::ui::RectTransform& rect, float height);
void SetWidth(engine::ui::RectTransform& rect, float width);

/// Places `rect` at `position` (its anchored position, from the screen's centre), pushing x
/// inwards until the rectangle keeps `offsetX` of the screen's width, in canvas units, from
/// both side edges.
void SetOffsetFromScreenBorder(engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                               glm::vec2 position, float offsetX);

/// Lays the row out again over the next two frames, for children that take their size one frame
/// late: the row's horizontal layout in the next frame, a full rebuild of the row and of every
/// canvas in the one after. Returns at once; the routine stops if the group goes.
engine::RoutineHandle RecalculateLayout(engine::ui::HorizontalLayoutGroup& layoutGroup);

/// Puts the label back to rest: hidden, text empty, at its local origin with scale one and no
/// world rotation, its rise and shrink stopped where they were.
void ResetMoneyIndication(MoneyIndication& indication);

}  // namespace Client::Extensions
