#pragma once
// Ends an action from a callback that may come late: after the action was interrupted, after it
// was started again, or after its task was freed with its owner. Such a callback does nothing.
// An action task keeps one as a member, makes a callback when it starts waiting and cancels it
// when it is stopped.

#include "Engine/Graphs/ActionTask.h"

#include <functional>
#include <memory>
#include <utility>

namespace Gannet {

class GNActionCallback {
public:
    /// A callback that ends `action` with `succeeded(args...)`, as long as this object lives and
    /// neither Cancel nor a later Make has been called. Cancels the callbacks made before.
    template <class... Args, class Succeeded>
    std::function<void(Args...)> Make(engine::graphs::ActionTask& action, Succeeded succeeded) {
        token_ = std::make_shared<engine::graphs::ActionTask*>(&action);
        return [token = std::weak_ptr<engine::graphs::ActionTask*>(token_),
                succeeded = std::move(succeeded)](Args... args) {
            if (const auto live = token.lock()) {
                (*live)->EndAction(succeeded(args...));
            }
        };
    }

    /// The callbacks made so far do nothing from now on.
    void Cancel() { token_.reset(); }

private:
    std::shared_ptr<engine::graphs::ActionTask*> token_;
};

}  // namespace Gannet
