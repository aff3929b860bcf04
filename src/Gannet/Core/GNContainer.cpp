/*
 * Binds objects under type keys, finds them by type and runs the injection steps their classes
 * declare. Each binding is one entry in bindings_, with indexByKey_ giving its position and owned_
 * holding the objects the container must delete. Both bind functions check first and then go
 * through Store, so these three stay in step. Injecting a binding runs its class's steps with this
 * container as the source, so what a step asks for should be bound beforehand.
 */
#include "Gannet/Core/GNContainer.h"

#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/IGNInjectable.h"

#include <stdexcept>
#include <string>

namespace Gannet {

namespace {

const char* const kDuplicateBinding =
    "Object of this type already exists in the dependency container";

std::invalid_argument NullArgument(const std::string& parameter) {
    return std::invalid_argument("Value cannot be null. (Parameter '" + parameter + "')");
}

}  // namespace

GNContainer::GNContainer() {
    // The owner is null because the container must not delete itself. Being the first binding, it
    // is also visited by Inject().
    Store(typeid(IGNContainer), IGNContainer::GNStaticType(), this, nullptr);
}

GNContainer::~GNContainer() {
    // Later services may hold on to earlier ones until they are gone.
    while (!owned_.empty()) {
        // Popping one by one fixes the order: objects bound as A, B, C go as C, B, A. Clearing the
        // vector would not promise that.
        owned_.pop_back();
    }
}

void GNContainer::Inject() {
    // Puts the flag back even when a step throws. Saving the previous value keeps the ban on
    // binding in force when a nested Inject() returns to an outer one.
    struct Restore {
        bool& flag;
        bool previous;
        ~Restore() { flag = previous; }
    } restore{injectingAll_, injectingAll_};
    injectingAll_ = true;
    // A bind here could reallocate bindings_ and invalidate this loop's iterator, hence the flag.
    for (const Binding& binding : bindings_) {
        Inject(binding.object);
    }
}

void GNContainer::Inject(engine::GameObject& sceneObject, bool includeInactive) {
    std::vector<IGNInjectable*> injectables;
    sceneObject.GetComponentsInChildren(injectables, includeInactive);
    for (IGNInjectable* injectable : injectables) {
        Inject(injectable);
    }
}

void GNContainer::Inject(GNObject* targetObject) {
    if (!targetObject) {
        throw NullArgument("targetObject");
    }
    const GNInjectableTypeInfo* type = targetObject->GNRuntimeType().InjectableType();
    if (!type) {
        return;
    }
    if (type->Type() != typeid(*targetObject)) {
        // Its own marked members would silently be skipped.
        throw std::logic_error("Injectable class " + GNObjectClass::NameOf(typeid(*targetObject)) +
                               " does not declare GN_TYPE");
    }
    for (const GNInjectionStep& field : type->InjectableFields()) {
        field(*targetObject, *this);
    }
    for (const GNInjectionStep& property : type->InjectableProperties()) {
        property(*targetObject, *this);
    }
    for (const GNInjectionStep& method : type->InjectableMethods()) {
        method(*targetObject, *this);
    }
}

GNObject* GNContainer::Resolve(std::type_index type) const {
    if (auto found = indexByKey_.find(type); found != indexByKey_.end()) {
        return bindings_[found->second].object;
    }
    // The fallback tests the class of the key, not of the object, so an object bound under an
    // interface is not found by its concrete class. With several matches the earliest binding
    // wins.
    for (const Binding& binding : bindings_) {
        if (binding.keyClass->IsSameOrDerivedFrom(type)) {
            return binding.object;
        }
    }
    return nullptr;
}

std::vector<GNObject*> GNContainer::Bindings() const {
    std::vector<GNObject*> objects;
    objects.reserve(bindings_.size());
    for (const Binding& binding : bindings_) {
        objects.push_back(binding.object);
    }
    return objects;
}

void GNContainer::BindUnderRuntimeClass(GNObject* obj, std::unique_ptr<GNObject> owned) {
    CheckNotInjectingAll();
    if (!obj) {
        throw NullArgument("obj");
    }
    // Needs the null check above: typeid on a dereferenced null pointer throws std::bad_typeid
    // instead.
    const std::type_index key = typeid(*obj);
    CheckKeyFree(key);
    Store(key, obj->GNRuntimeType(), obj, std::move(owned));
}

void GNContainer::BindUnderKey(std::type_index key, const GNObjectClass& keyClass, GNObject* obj,
                               std::unique_ptr<GNObject> owned) {
    CheckNotInjectingAll();
    CheckKeyFree(key);
    if (!obj) {
        throw NullArgument("obj");
    }
    Store(key, keyClass, obj, std::move(owned));
}

void GNContainer::CheckNotInjectingAll() const {
    if (injectingAll_) {
        throw std::logic_error("Cannot bind while the container injects its bindings");
    }
}

void GNContainer::CheckKeyFree(std::type_index key) const {
    if (indexByKey_.contains(key)) {
        throw std::logic_error(kDuplicateBinding);
    }
}

void GNContainer::Store(std::type_index key, const GNObjectClass& keyClass, GNObject* obj,
                        std::unique_ptr<GNObject> owned) {
    // The size before the push is the index the new binding will get.
    indexByKey_.emplace(key, bindings_.size());
    bindings_.push_back(Binding{key, &keyClass, obj});
    if (owned) {
        owned_.push_back(std::move(owned));
    }
}

}  // namespace Gannet
