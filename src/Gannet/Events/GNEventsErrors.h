#pragma once
// The messenger's errors. Neither is caught by the messenger: they reach the caller.

#include <stdexcept>

namespace Gannet {

/// Adding or removing a handler whose signature differs from the event's handlers, or
/// removing from an event whose entry holds no handler.
class GNListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Broadcasting with arguments that do not match the event's handlers.
class GNBroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Gannet
