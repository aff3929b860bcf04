/*
 * Builds the root's description without GN_TYPE, whose GNRuntimeType is an override and so needs a
 * base function.
 */
#include "Gannet/Core/GNObject.h"

#include "Gannet/Core/GNObjectClass.h"

namespace Gannet {

const GNObjectClass& GNObject::GNStaticType() {
    static const GNObjectClass type = GNObjectClass::Make<GNObject>([](auto&) {});
    return type;
}

const GNObjectClass& GNObject::GNRuntimeType() const {
    return GNStaticType();
}

}  // namespace Gannet
