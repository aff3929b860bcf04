/*
 * Lists enabled lights in the process-wide EnabledComponents list and finds the one that lights a
 * given scene graph.
 */
#include "Engine/Render/DirectionalLight.h"

#include "Engine/Render/EnabledComponents.h"

namespace engine {

DirectionalLight::~DirectionalLight() {
    // Does nothing for a light that OnDisable has already taken out, because Remove returns early
    // on an unlisted slot.
    EnabledComponents<DirectionalLight>::Remove(*this);
}

void DirectionalLight::DescribeFields(FieldList<DirectionalLight>& fields) {
    fields.Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("ambientColor", &DirectionalLight::ambientColor)
        .Field("shadowStrength", &DirectionalLight::shadowStrength)
        .Field("shadowPlaneHeight", &DirectionalLight::shadowPlaneHeight);
}

DirectionalLight* DirectionalLight::main(const SceneGraph& graph) {
    for (DirectionalLight* light : EnabledComponents<DirectionalLight>::all()) {
        // The list spans every scene graph, so lights of other graphs are skipped; the earliest
        // enabled match wins.
        if (&light->graph() == &graph) {
            return light;
        }
    }
    return nullptr;
}

void DirectionalLight::OnEnable() {
    EnabledComponents<DirectionalLight>::Add(*this);
}

void DirectionalLight::OnDisable() {
    EnabledComponents<DirectionalLight>::Remove(*this);
}

}  // namespace engine
