#pragma once
// The one error of data assets: a file or a remote override that does not fit the asset. The
// message is one line naming the asset (its file or its title) and, where there is one, the
// field.

#include <stdexcept>
#include <string>

namespace Gannet {

class GNDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Gannet
