#pragma once
// The scene component that runs a state machine graph asset (see GraphOwner).

#include "Engine/Graphs/GraphOwner.h"

#include <string_view>

namespace engine::graphs {

class StateMachineOwner final : public GraphOwner {
public:
    static void DescribeFields(FieldList<StateMachineOwner>& fields) {
        DescribeOwnerFields(fields);
    }

    /// The current (or, once stopped, the last) state's name; empty before the first step.
    std::string_view currentState() const;

protected:
    std::unique_ptr<GraphRun> CreateRun(const GraphAsset& asset, const ValueTypes& types,
                                        const nlohmann::json* overrides) override;
};

}  // namespace engine::graphs
