#pragma once
// Marks an object as a moving body: the colliders on it and on its children (down to the next
// Rigidbody) are moving colliders, which static colliders report contacts with. There are no
// dynamics: every body moves with its transform.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

class Rigidbody : public Component {
public:
    /// Kept for scene files written for engines with dynamics; every body here behaves as a
    /// kinematic one, whatever this says.
    bool isKinematic = true;

    static void DescribeFields(FieldList<Rigidbody>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
