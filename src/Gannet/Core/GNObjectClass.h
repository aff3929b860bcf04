#pragma once
// What the framework knows of a GNObject class without reflection: its type, its declared
// bases (so the container can find a binding under a base class or interface) and, for a class
// that carries IGNInjectable, its injection points (GNInjectableTypeInfo). Each description is
// built once, the first time it is asked for, and lives until the process ends; nothing is
// registered at static initialisation, so the order of translation units never matters.
//
// A class declares itself with one line at the top of its body, naming its direct bases that
// are GNObject classes (other bases, such as engine::Component, are not listed):
//
//     class GNView : public engine::Component, public virtual IGNInjectable {
//         GN_TYPE(GNView, IGNInjectable)
//     public:
//         ...
//     };
//
// GN_TYPE leaves the access private. Inside a class template, name the class without its
// arguments (GN_TYPE(GNActionTask, GNActionTaskBase)).

#include "Gannet/Core/GNInjectableTypeInfo.h"
#include "Gannet/Core/GNInjection.h"

#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Gannet {

class IGNInjectable;

class GNObjectClass {
public:
    GNObjectClass(const GNObjectClass&) = delete;
    GNObjectClass& operator=(const GNObjectClass&) = delete;

    /// The description of Self, whose direct GNObject bases are Bases; `describe` is called
    /// with a GNInjection<Self> to collect the class's own injection points. Used by GN_TYPE.
    template <class Self, class... Bases, class Describe>
    static GNObjectClass Make(Describe describe) {
        static_assert((std::is_base_of_v<Bases, Self> && ...),
                      "GN_TYPE lists a class that is not a base of the class");
        static_assert((std::is_same_v<typename Bases::GNSelfType, Bases> && ...),
                      "every base listed in GN_TYPE must declare GN_TYPE itself");
        GNInjection<Self> injection;
        describe(injection);
        // IGNInjectable may be incomplete here; a class deriving from it cannot be.
        return GNObjectClass(typeid(Self), {&Bases::GNStaticType()...},
                             std::is_base_of_v<IGNInjectable, Self>, std::move(injection).Take());
    }

    std::type_index Type() const { return type_; }
    /// The class's name, with its namespaces.
    const std::string& Name() const { return name_; }
    /// Whether `type` is this class or one of its declared bases, at any depth.
    bool IsSameOrDerivedFrom(std::type_index type) const;
    /// The injection points of this class and its bases; null for a class that does not carry
    /// IGNInjectable, which is never injected.
    const GNInjectableTypeInfo* InjectableType() const {
        return injectable_ ? &*injectable_ : nullptr;
    }

    /// The readable name of any class.
    static std::string NameOf(const std::type_info& type);

private:
    GNObjectClass(const std::type_info& type, std::vector<const GNObjectClass*> bases,
                  bool injectable, GNInjectionPoints ownPoints);

    std::type_index type_;
    std::string name_;
    // This class, then each declared base's lineage in declaration order, every class once:
    // the order in which members are collected.
    std::vector<const GNObjectClass*> lineage_;
    GNInjectionPoints ownPoints_;
    std::optional<GNInjectableTypeInfo> injectable_;
};

}  // namespace Gannet

/// Declares a GNObject class and its direct GNObject bases; see the top of this file.
#define GN_TYPE(Self, ...)                                                                      \
public:                                                                                         \
    using GNSelfType = Self;                                                                    \
    static const ::Gannet::GNObjectClass& GNStaticType() {                                      \
        static const ::Gannet::GNObjectClass type =                                             \
            ::Gannet::GNObjectClass::Make<Self, __VA_ARGS__>([](auto& injection) {              \
                using Described = typename std::remove_cvref_t<decltype(injection)>::Described; \
                if constexpr (requires { Described::DescribeInjection(injection); }) {          \
                    Described::DescribeInjection(injection);                                    \
                }                                                                               \
            });                                                                                 \
        return type;                                                                            \
    }                                                                                           \
    const ::Gannet::GNObjectClass& GNRuntimeType() const override {                             \
        static_assert(std::is_same_v<Self, std::remove_cvref_t<decltype(*this)>>,               \
                      "GN_TYPE must name the class it stands in");                              \
        return GNStaticType();                                                                  \
    }                                                                                           \
                                                                                                \
private:
