#pragma once
// The components of one type that are active and enabled, in the order they were enabled, over
// every scene graph of the process: how the renderer and Camera::main find their components
// without walking the scene. A type adds itself in OnEnable and removes itself in OnDisable and
// in its destructor (so a graph torn down early leaves nothing dangling).
//
// A component knows its place in the list, so that taking one out costs the same however many
// are listed: it leaves a gap, and the gaps are closed, in order, when the list is next read or
// once they make up half of it.

#include <cstddef>
#include <vector>

namespace engine {

/// A listed type's place in its EnabledComponents list; a listed type derives from it.
class EnabledSlot {
public:
    EnabledSlot() = default;
    // A copy (a cloned template) is listed on its own once it is enabled.
    EnabledSlot(const EnabledSlot&) {}
    EnabledSlot& operator=(const EnabledSlot&) { return *this; }

private:
    template <class T>
    friend class EnabledComponents;
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t enabledSlot_ = kUnlisted;
};

template <class T>
class EnabledComponents {
public:
    static const std::vector<T*>& all() {
        if (holes() > 0) {
            Compact();
        }
        return list();
    }
    static void Add(T& component) {
        EnabledSlot& slot = component;
        if (slot.enabledSlot_ == EnabledSlot::kUnlisted) {
            slot.enabledSlot_ = list().size();
            list().push_back(&component);
        }
    }
    static void Remove(T& component) {
        EnabledSlot& slot = component;
        if (slot.enabledSlot_ == EnabledSlot::kUnlisted) {
            return;
        }
        list()[slot.enabledSlot_] = nullptr;
        slot.enabledSlot_ = EnabledSlot::kUnlisted;
        if (2 * ++holes() > list().size()) {
            Compact();
        }
    }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> components;
        return components;
    }
    static std::size_t& holes() {
        static std::size_t count = 0;
        return count;
    }
    static void Compact() {
        std::vector<T*>& components = list();
        std::size_t kept = 0;
        for (T* component : components) {
            if (component) {
                static_cast<EnabledSlot&>(*component).enabledSlot_ = kept;
                components[kept++] = component;
            }
        }
        components.resize(kept);
        holes() = 0;
    }
};

}  // namespace engine
