#pragma once
// The navigation agent that walks a visitor or worker; authored on the templates.

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/AuthoringRules.h"

namespace Client {

struct NavMeshAgentRef {
    engine::NavMeshAgent* agent = nullptr;

    static void DescribeFields(auto& fields) { fields.Field("agent", &NavMeshAgentRef::agent); }
    static void Validate(const NavMeshAgentRef& ref) { engine::RequireSet("agent", ref.agent); }
};

}  // namespace Client
