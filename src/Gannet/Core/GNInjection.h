#pragma once
// The injection points of one class, as the class describes them. C++ has no reflection, so an
// injectable class lists its marked members in a static member function next to them:
//
//     class ItemService : public virtual IGNService {
//         GN_TYPE(ItemService, IGNService)
//         static void DescribeInjection(GNInjection<ItemService>& injection) {
//             injection.Field(&ItemService::_itemsDatabase)
//                 .Field(&ItemService::_saveService)
//                 .Method(&ItemService::Init);
//         }
//         ItemsDatabase* _itemsDatabase = nullptr;
//         ...
//     };
//
// Every member is a pointer (or takes pointers) to a GNObject class; its declared type is the
// key it is resolved by. Members of any access level can be listed, since the function is a
// member. A class lists only its own members: inherited ones come from its bases' descriptions
// (naming a base's member here does not compile).

#include "Gannet/Core/GNInjectableTypeInfo.h"

#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Gannet {

class GNObject;
class IGNContainer;

/// `container.Resolve(type)`, for the injection steps below (this header cannot include the
/// container's, which includes it).
GNObject* GNResolveForInjection(const IGNContainer& container, std::type_index type);

template <class Self>
class GNInjection {
public:
    using Described = Self;

    /// Marks a field: injection sets it to the object resolved for its declared type, or to
    /// null when nothing is bound under it.
    template <class M>
    GNInjection& Field(M* Self::*field) {
        points_.fields.push_back([field](GNObject& target, const IGNContainer& container) {
            Target(target).*field = Resolved<M>(container);
        });
        return *this;
    }

    /// Marks a property by its setter: injection calls it with the object resolved for the
    /// setter's parameter type (null when nothing is bound).
    template <class R, class M>
    GNInjection& Property(R (Self::*setter)(M*)) {
        points_.properties.push_back([setter](GNObject& target, const IGNContainer& container) {
            (Target(target).*setter)(Resolved<M>(container));
        });
        return *this;
    }

    /// Marks a method: injection resolves each parameter's type, left to right, and calls it
    /// once. A virtual method runs the target's own override.
    template <class R, class... Args>
    GNInjection& Method(R (Self::*method)(Args*...)) {
        points_.methods.push_back([method](GNObject& target,
                                           [[maybe_unused]] const IGNContainer& container) {
            // A braced list evaluates its elements in order.
            std::tuple<Args*...> arguments{Resolved<Args>(container)...};
            std::apply([&](Args*... values) { (Target(target).*method)(values...); }, arguments);
        });
        return *this;
    }

    /// The points listed so far.
    GNInjectionPoints Take() && { return std::move(points_); }

private:
    static Self& Target(GNObject& target) { return dynamic_cast<Self&>(target); }

    template <class M>
    static M* Resolved(const IGNContainer& container) {
        static_assert(std::is_base_of_v<GNObject, M>,
                      "injected members are pointers to GNObject classes");
        return dynamic_cast<M*>(GNResolveForInjection(container, typeid(M)));
    }

    GNInjectionPoints points_;
};

}  // namespace Gannet
