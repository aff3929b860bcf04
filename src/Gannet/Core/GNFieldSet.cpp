/*
 * Finds a field by exact name, scanning the fields in listing order.
 */
#include "Gannet/Core/GNFieldSet.h"

namespace Gannet {

const GNField* GNFieldSet::Find(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    return nullptr;
}

}  // namespace Gannet
