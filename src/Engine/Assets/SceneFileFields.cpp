// The second pass of reading a scene file: every component's fields are read, now that every
// object and component of the file exists for references to point at.

#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"

namespace engine {

void SceneFileReader::ReadFields(const PendingFields& pending) {
    Component& component = *pending.component;
    for (const auto& item : pending.fields->items()) {
        const ErrorSite site =
            ErrorSite(component.gameObject()).Component(pending.type->name()).Field(item.key());
        const FieldInfo* field = pending.type->FindField(item.key());
        if (!field) {
            Fail(site, "unknown field");
        }
        try {
            field->read(component, item.value(), ids_);
        } catch (const FieldError& e) {
            Fail(site, e.what());
        }
    }
}

}  // namespace engine
