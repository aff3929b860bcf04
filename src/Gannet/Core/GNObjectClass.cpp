/*
 * Turns a class's declared bases into one flat lineage, from which both the injection points and
 * the answers to type queries come. Make obtains the bases' descriptions first, so their lineages
 * are complete when a derived class copies them.
 */
#include "Gannet/Core/GNObjectClass.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Gannet {

namespace {

void Append(std::vector<GNInjectionStep>& to, const std::vector<GNInjectionStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

GNObjectClass::GNObjectClass(const std::type_info& type, std::vector<const GNObjectClass*> bases,
                             bool injectable, GNInjectionPoints ownPoints)
    : type_(type), name_(NameOf(type)), ownPoints_(std::move(ownPoints)) {
    // Stores its own address, so the description must never move; copying is deleted for that
    // reason among others.
    lineage_.push_back(this);
    for (const GNObjectClass* base : bases) {
        for (const GNObjectClass* ancestor : base->lineage_) {
            // A base reached along two paths (an interface of two interfaces) counts once.
            if (std::find(lineage_.begin(), lineage_.end(), ancestor) == lineage_.end()) {
                lineage_.push_back(ancestor);
            }
        }
    }
    if (!injectable) {
        return;
    }
    // Each kind is gathered over the whole lineage, so a class's own fields precede inherited
    // ones, and likewise for properties and methods.
    GNInjectionPoints all;
    for (const GNObjectClass* c : lineage_)
        Append(all.fields, c->ownPoints_.fields);
    for (const GNObjectClass* c : lineage_)
        Append(all.properties, c->ownPoints_.properties);
    for (const GNObjectClass* c : lineage_)
        Append(all.methods, c->ownPoints_.methods);
    injectable_.emplace(type_, name_, std::move(all));
}

bool GNObjectClass::IsSameOrDerivedFrom(std::type_index type) const {
    return std::any_of(lineage_.begin(), lineage_.end(),
                       [type](const GNObjectClass* c) { return c->type_ == type; });
}

std::string GNObjectClass::NameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the release through free. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Gannet
