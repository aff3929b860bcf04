/*
 * Builds one owner's live data from a shared, read-only asset. The constructor fills the
 * blackboard with one value per declared variable, and MakeAnyTask later creates tasks whose
 * parameters point at those values. The two are linked by position: a binding's variable index
 * counts both the asset's variables and the blackboard's boxes.
 */
#include "Engine/Graphs/GraphRun.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Graphs/TaskDriver.h"
#include "Engine/Graphs/TaskRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>

namespace engine::graphs {

GraphRun::GraphRun(const GraphAsset& asset, GraphOwner& owner, const ValueTypes& types,
                   const nlohmann::json* overrides, std::string label)
    : asset_(asset), owner_(owner), blackboard_(types, label) {
    for (const VariableDesc& variable : asset.variables) {
        std::unique_ptr<ValueBox> value;
        if (overrides) {
            if (const auto given = overrides->find(variable.name); given != overrides->end()) {
                try {
                    // A reader's error is rethrown with the label and variable name, which it
                    // cannot know itself.
                    value = variable.type->Read(*given);
                } catch (const std::exception& error) {
                    throw AssetError(fmt::format("{}: \"variables\": \"{}\": {}", label,
                                                 variable.name, error.what()));
                }
            }
        }
        // Variables must be added in asset order, without gaps, to keep binding indices valid. The
        // initial value is cloned because the asset keeps its own.
        blackboard_.Add(variable.name, *variable.type,
                        value ? std::move(value) : variable.initial->Clone());
    }
    if (overrides) {
        // Runs after the blackboard is filled, so a key it lacks is undeclared.
        for (const auto& item : overrides->items()) {
            if (!blackboard_.Has(item.key())) {
                throw AssetError(
                    fmt::format("{}: \"variables\": \"{}\": the graph has no such "
                                "variable",
                                label, item.key()));
            }
        }
    }
}

std::unique_ptr<Task> GraphRun::MakeAnyTask(const TaskDesc& desc) {
    std::unique_ptr<Task> task = desc.type->Create();
    detail::TaskDriver::Attach(*task, owner_, desc);
    if (auto* condition = dynamic_cast<ConditionTask*>(task.get())) {
        detail::TaskDriver::Follow(*condition, generation_);
    }
    for (const ParameterBinding& binding : desc.parameters) {
        // A negative index marks a literal; index 1 binds to box 1 under the name of
        // `variables[1]`. Parameter keeps that name as a view, so the asset must outlive the task.
        if (binding.variable >= 0) {
            const auto index = static_cast<std::size_t>(binding.variable);
            binding.parameter->bind(*task, blackboard_.box(index), asset_.variables[index].name);
        } else {
            binding.parameter->assign(*task, *binding.literal);
        }
    }
    return task;
}

}  // namespace engine::graphs
