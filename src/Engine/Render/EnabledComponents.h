#pragma once
// The components of one type that are active and enabled, in the order they were enabled, over
// every scene graph of the process: how the renderer and Camera::main find their components
// without walking the scene. A type adds itself in OnEnable and removes itself in OnDisable and
// in its destructor (so a graph torn down early leaves nothing dangling).

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledComponents {
public:
    static const std::vector<T*>& all() { return list(); }
    static void Add(T& component) { list().push_back(&component); }
    static void Remove(T& component) { std::erase(list(), &component); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> components;
        return components;
    }
};

}  // namespace engine
