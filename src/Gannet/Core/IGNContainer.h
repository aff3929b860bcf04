#pragma once
// The dependency container as everyone sees it: objects are bound under a type key (one object
// per key), resolved by type and injected (see GNInjection.h for marking members). The context
// root binds the data assets and services, then injects them all; views, spawned objects,
// entity roots, graph tasks and systems are injected from the same container later.
//
// Ownership: an object bound by raw pointer stays its owner's (a data asset, a scene
// component) and must outlive the container; an object bound by unique_ptr belongs to the
// container and is destroyed with it, after every object bound later.
//
// Failures: binding null throws std::invalid_argument("Value cannot be null. (Parameter
// 'obj')"); binding under a key already bound throws std::logic_error("Object of this type
// already exists in the dependency container") and keeps the first binding.

#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace Gannet {

class IGNContainer : public virtual GNObject {
    GN_TYPE(IGNContainer, GNObject)
public:
    /// Injects every bound object, in binding order. Binding while this runs throws
    /// std::logic_error.
    virtual void Inject() = 0;
    /// Injects every component carrying IGNInjectable on `sceneObject` and its descendants:
    /// the object's own components first, then its children depth first. Objects inactive in
    /// the hierarchy are skipped unless `includeInactive`.
    virtual void Inject(engine::GameObject& sceneObject, bool includeInactive) = 0;
    /// Fills the marked fields, then properties, of `targetObject` with resolved objects (null
    /// for an unbound type) and calls its marked methods, own members before inherited ones.
    /// Does nothing when the object's class does not carry IGNInjectable. Throws
    /// std::invalid_argument("Value cannot be null. (Parameter 'targetObject')") for null, and
    /// std::logic_error for an injectable class that does not declare GN_TYPE. An error from a
    /// setter or method propagates and the members after it are skipped.
    virtual void Inject(GNObject* targetObject) = 0;

    /// The object bound under T (or, failing that, the first one bound under a class derived
    /// from T), if it is a T; else null.
    template <class T>
    T* Resolve() const {
        static_assert(std::is_base_of_v<GNObject, T>, "only GNObject classes are bound");
        return dynamic_cast<T*>(Resolve(typeid(T)));
    }
    /// The object bound under exactly `type`; else the first binding, in binding order, whose
    /// key is `type` or derives from it; else null.
    virtual GNObject* Resolve(std::type_index type) const = 0;

    /// Every bound object, in binding order.
    virtual std::vector<GNObject*> Bindings() const = 0;

    /// Binds `obj` under its exact run-time class, without owning it.
    void Bind(GNObject* obj) { BindUnderRuntimeClass(obj, nullptr); }
    /// Binds `obj` under its exact run-time class and takes it over.
    void Bind(std::unique_ptr<GNObject> obj) {
        GNObject* object = obj.get();
        BindUnderRuntimeClass(object, std::move(obj));
    }
    /// Binds `obj` under T, without owning it. The key is checked before `obj`.
    template <class T>
    void Bind(std::type_identity_t<T>* obj) {
        BindUnderKey(typeid(T), T::GNStaticType(), obj, nullptr);
    }
    /// Binds `obj` under T and takes it over. The key is checked before `obj`.
    template <class T>
    void Bind(std::unique_ptr<std::type_identity_t<T>> obj) {
        T* object = obj.get();
        BindUnderKey(typeid(T), T::GNStaticType(), object,
                     std::unique_ptr<GNObject>(obj.release()));
    }

protected:
    /// Stores `obj` (owned through `owned` when that is set) under typeid(*obj).
    virtual void BindUnderRuntimeClass(GNObject* obj, std::unique_ptr<GNObject> owned) = 0;
    /// Stores `obj` under `key`, described by `keyClass` (the key class's own description, or
    /// its nearest described base's).
    virtual void BindUnderKey(std::type_index key, const GNObjectClass& keyClass, GNObject* obj,
                              std::unique_ptr<GNObject> owned) = 0;
};

}  // namespace Gannet
