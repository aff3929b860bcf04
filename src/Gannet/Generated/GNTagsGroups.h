#pragma once
// Generated from assets/databases/Tags.json by tools/gn_generate; do not edit.

#include "Gannet/Tags/GNTagsGroup.h"

namespace Gannet::Generated {

struct GNTagsGroups {
    static const GNTagsGroup& Player() {
        static const GNTagsGroup value("3384f07a-3ac9-46ee-a18b-8cedfc5f20c3", "Player");
        return value;
    }
    static const GNTagsGroup& Items() {
        static const GNTagsGroup value("60b38834-6dd5-4f24-b3cc-ce6b4b677901", "Items");
        return value;
    }
    static const GNTagsGroup& Buildings() {
        static const GNTagsGroup value("d5070ae2-9381-4e26-804a-50680c07f197", "Buildings");
        return value;
    }
    static const GNTagsGroup& Other() {
        static const GNTagsGroup value("77ed4d7e-5b82-4929-9602-c48537b59a50", "Other");
        return value;
    }
    static const GNTagsGroup& Characters() {
        static const GNTagsGroup value("4acf5ab6-3b82-4116-9d64-2bdcf30907fb", "Characters");
        return value;
    }
    static const GNTagsGroup& Workers() {
        static const GNTagsGroup value("949172cc-fe06-40c8-bd45-03cc6a46897d", "Workers");
        return value;
    }
    static const GNTagsGroup& PlayerParameters() {
        static const GNTagsGroup value("6bd16e2f-f71b-408a-a1ab-9caf879fa481", "PlayerParameters");
        return value;
    }
};

}  // namespace Gannet::Generated
