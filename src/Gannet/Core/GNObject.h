#pragma once
// The root of everything the container can hold: services, data assets, views, systems and the
// container itself. It gives every bindable class a virtual destructor (so the container can own
// objects and tell their run-time class) and the hook through which the framework reads a
// class's description (GNObjectClass). Classes derived from GNObject declare themselves with
// GN_TYPE (see GNObjectClass.h) and derive from GNObject and the IGN interfaces virtually, so
// that an object has a single GNObject part however many interfaces it implements.

namespace Gannet {

class GNObjectClass;

class GNObject {
public:
    using GNSelfType = GNObject;

    virtual ~GNObject() = default;

    /// The description of GNObject itself: the root, with no bases and nothing to inject.
    static const GNObjectClass& GNStaticType();
    /// The description of the nearest class of this object that declares GN_TYPE (its exact
    /// run-time class when that class declares it, as every class should).
    virtual const GNObjectClass& GNRuntimeType() const;

protected:
    GNObject() = default;
    GNObject(const GNObject&) = default;
    GNObject& operator=(const GNObject&) = default;
};

}  // namespace Gannet
