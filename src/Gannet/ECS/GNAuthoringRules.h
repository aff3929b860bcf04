#pragma once
// The authoring rules every authoring component keeps (GNComponent<T>, GNAuthoring), checked
// through engine::Component::CheckAuthoring: it stands on an object that has a GNEntity, which
// is what writes it into an entity, and no other component of its exact class stands there, so
// that an entity never gets two authored values of one type. A component type may also check
// its authored values, on itself, beside DescribeFields:
//
//     struct Walker {
//         float speed = 1.0f;
//         static void Validate(const Walker& walker) {
//             engine::RequireAbove("speed", walker.speed, 0.0f);
//         }
//     };
//
// A failed check is a load error for a scene or template file, and an error when an object built
// in code is set up: either way it names the object, the authoring class and the field.

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Component.h"

namespace Gannet {

/// Throws engine::AuthoringError when `authoring` stands on an object without a GNEntity, or
/// beside another component of its exact class.
void CheckAuthoringPlacement(const engine::Component& authoring);

/// Runs T's check of its authored values when T has one.
template <class T>
void GNValidate(const T& value) {
    if constexpr (requires { T::Validate(value); }) {
        T::Validate(value);
    }
}

}  // namespace Gannet
