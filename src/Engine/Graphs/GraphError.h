#pragma once
// The error of misusing a graph at run time: a blackboard variable asked for by a wrong name or
// type, an owner without a graph asset, no graph runtime for a scene graph. A single line that
// names the graph and its owner where they are known. Errors in graph files are AssetErrors.

#include <stdexcept>

namespace engine::graphs {

class GraphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::graphs
