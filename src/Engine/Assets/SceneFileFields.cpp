// The second pass of reading a scene file: every component's fields are read, now that every
// object and component of the file exists for references to point at, and then its authoring
// rules are checked, its values being final.

#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"

namespace engine {

void SceneFileReader::FinishComponent(const PendingComponent& pending) {
    Component& component = *pending.component;
    const ErrorSite site = ErrorSite(component.gameObject()).Component(pending.type->name());
    if (pending.fields) {
        for (const auto& item : pending.fields->items()) {
            const FieldInfo* field = pending.type->FindField(item.key());
            if (!field) {
                Fail(site.Field(item.key()), "unknown field");
            }
            try {
                field->read(component, item.value(), ids_);
            } catch (const FieldError& e) {
                Fail(site.Field(item.key()), e.what());
            }
        }
    }
    try {
        component.CheckAuthoring();
    } catch (const AuthoringError& e) {
        Fail(site.Field(e.field()), e.what());
    }
}

}  // namespace engine
