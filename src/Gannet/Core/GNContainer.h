#pragma once
// The framework's dependency container. The context root makes one for the process; it binds
// itself under IGNContainer when made. Lookup by exact key is a hash-map look-up; the fallback
// to a binding under a derived class walks the bindings in binding order. There is no
// unbinding: what is bound stays until the container is destroyed, which destroys the objects
// it owns in reverse binding order. Main thread only.

#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNContainer.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Gannet {

class GNContainer : public IGNContainer {
    GN_TYPE(GNContainer, IGNContainer)
public:
    GNContainer();
    ~GNContainer() override;
    GNContainer(const GNContainer&) = delete;
    GNContainer& operator=(const GNContainer&) = delete;

    using IGNContainer::Inject;
    using IGNContainer::Resolve;

    void Inject() override;
    void Inject(engine::GameObject& sceneObject, bool includeInactive) override;
    void Inject(GNObject* targetObject) override;
    GNObject* Resolve(std::type_index type) const override;
    std::vector<GNObject*> Bindings() const override;

    /// Every bound object that is a T, in binding order.
    template <class T>
    std::vector<T*> GetDependencies() const {
        std::vector<T*> result;
        for (const Binding& binding : bindings_) {
            if (T* object = dynamic_cast<T*>(binding.object)) {
                result.push_back(object);
            }
        }
        return result;
    }

protected:
    void BindUnderRuntimeClass(GNObject* obj, std::unique_ptr<GNObject> owned) override;
    void BindUnderKey(std::type_index key, const GNObjectClass& keyClass, GNObject* obj,
                      std::unique_ptr<GNObject> owned) override;

private:
    struct Binding {
        std::type_index key;
        const GNObjectClass* keyClass;
        GNObject* object;
    };

    void CheckNotInjectingAll() const;
    void CheckKeyFree(std::type_index key) const;
    void Store(std::type_index key, const GNObjectClass& keyClass, GNObject* obj,
               std::unique_ptr<GNObject> owned);

    std::vector<Binding> bindings_;
    std::unordered_map<std::type_index, std::size_t> indexByKey_;
    std::vector<std::unique_ptr<GNObject>> owned_;
    bool injectingAll_ = false;
};

}  // namespace Gannet
