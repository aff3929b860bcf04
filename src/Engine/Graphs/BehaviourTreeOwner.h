#pragma once
// The scene component that runs a behaviour tree graph asset (see GraphOwner).

#include "Engine/Graphs/GraphOwner.h"

namespace engine::graphs {

class BehaviourTreeOwner final : public GraphOwner {
public:
    static void DescribeFields(FieldList<BehaviourTreeOwner>& fields) {
        DescribeOwnerFields(fields);
    }

protected:
    std::unique_ptr<GraphRun> CreateRun(const GraphAsset& asset, const ValueTypes& types,
                                        const nlohmann::json* overrides) override;
};

}  // namespace engine::graphs
