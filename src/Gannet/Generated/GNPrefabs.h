#pragma once
// Generated from assets/databases/Pools.json by tools/gn_generate; do not edit.

#include "Gannet/Pools/GNPrefab.h"

namespace Gannet::Generated {

struct GNPrefabs {
    static const GNPrefab& Items__Cash() {
        static const GNPrefab value("08592a4a-f9a5-428d-b790-e94e113ad48c", "Items/Cash");
        return value;
    }
    static const GNPrefab& Items__Bar_Food() {
        static const GNPrefab value("5b991516-87de-4f25-ba15-f991a0e0b67d", "Items/Bar Food");
        return value;
    }
    static const GNPrefab& Items__Lounger() {
        static const GNPrefab value("4e558a4d-be08-4a1e-8e02-08c3f01c3385", "Items/Lounger");
        return value;
    }
    static const GNPrefab& Items__Castle() {
        static const GNPrefab value("57ab3e2b-10f8-4f29-a435-1f39697b4bc3", "Items/Castle");
        return value;
    }
    static const GNPrefab& Characters__Buyer() {
        static const GNPrefab value("52e5c931-bf27-4b9c-9487-c5b1cb0c92dd", "Characters/Buyer");
        return value;
    }
    static const GNPrefab& Others__Left_Footprint() {
        static const GNPrefab value("b55d4e63-93d0-4b34-94b4-edb280e80ba7",
                                    "Others/Left Footprint");
        return value;
    }
    static const GNPrefab& Others__Right_Footprint() {
        static const GNPrefab value("ded0fc33-0fca-4981-80c2-c85199f3f08b",
                                    "Others/Right Footprint");
        return value;
    }
    static const GNPrefab& Others__Max_Indicator() {
        static const GNPrefab value("b6d74069-9b53-413f-a0d5-5682ce6adfdc", "Others/Max Indicator");
        return value;
    }
    static const GNPrefab& Others__Text_Notification() {
        static const GNPrefab value("b3491684-887c-40c5-b329-1ff33f8b630b",
                                    "Others/Text Notification");
        return value;
    }
    static const GNPrefab& Others__Counter_Notification() {
        static const GNPrefab value("8a538908-d534-4794-ad1e-3e0eea928056",
                                    "Others/Counter Notification");
        return value;
    }
    static const GNPrefab& Others__Emoji_Notification() {
        static const GNPrefab value("9124bfdb-f364-44b3-a83b-08d02dcd55ab",
                                    "Others/Emoji Notification");
        return value;
    }
    static const GNPrefab& Trash__Trash_1() {
        static const GNPrefab value("be4be8fc-005e-477a-9637-d51a896ca447", "Trash/Trash 1");
        return value;
    }
    static const GNPrefab& Trash__Trash_2() {
        static const GNPrefab value("3e2d1b7e-e276-448d-9abf-d26801e6c2c6", "Trash/Trash 2");
        return value;
    }
    static const GNPrefab& Trash__Trash_3() {
        static const GNPrefab value("e80ac41f-6ff3-43e2-8ace-15dd6af9f1df", "Trash/Trash 3");
        return value;
    }
    static const GNPrefab& Trash__Trash_4() {
        static const GNPrefab value("5914f51d-89ea-4cc5-b139-417cee08be1f", "Trash/Trash 4");
        return value;
    }
    static const GNPrefab& Trash__Trash_5() {
        static const GNPrefab value("c5c239d2-7fa1-458a-91c7-fefe0cbcbd8f", "Trash/Trash 5");
        return value;
    }
    static const GNPrefab& Trash__Trash_6() {
        static const GNPrefab value("c2409061-b678-4103-9b27-3bbed8687d89", "Trash/Trash 6");
        return value;
    }
    static const GNPrefab& Trash__Trash_7() {
        static const GNPrefab value("41a13c1a-a02c-4034-8ecf-99ee394d57e0", "Trash/Trash 7");
        return value;
    }
    static const GNPrefab& Trash__Trash_8() {
        static const GNPrefab value("098b9f9a-4811-4e63-a2d2-9b36177ccaad", "Trash/Trash 8");
        return value;
    }
    static const GNPrefab& Trash__Trash_9() {
        static const GNPrefab value("b4a220e3-a71e-40a1-b771-1e4a63b5ec53", "Trash/Trash 9");
        return value;
    }
    static const GNPrefab& Workers__Bar_Cashier() {
        static const GNPrefab value("a431d542-6e0c-4a8e-a4b0-868e41fc4dd8", "Workers/Bar Cashier");
        return value;
    }
    static const GNPrefab& Workers__Loungers_Cashier() {
        static const GNPrefab value("9373a53a-c4a2-4bf9-8e7a-a0e96869d3f4",
                                    "Workers/Loungers Cashier");
        return value;
    }
    static const GNPrefab& Workers__Loungers_Collector() {
        static const GNPrefab value("4fe2b6ba-4102-463e-b3e0-1b028ae834ec",
                                    "Workers/Loungers Collector");
        return value;
    }
    static const GNPrefab& Workers__Loungers_Cleaner() {
        static const GNPrefab value("b5327e73-6c3c-48b5-94ae-89c08b776b8a",
                                    "Workers/Loungers Cleaner");
        return value;
    }
    static const GNPrefab& Sea_Item__Sea_Item_1() {
        static const GNPrefab value("a1839410-7eaf-429b-a3e6-060c49061a72", "Sea Item/Sea Item 1");
        return value;
    }
    static const GNPrefab& Sea_Item__Sea_Item_2() {
        static const GNPrefab value("917f0ef3-384a-44fa-9732-40400ffd2b8e", "Sea Item/Sea Item 2");
        return value;
    }
    static const GNPrefab& Sea_Item__Sea_Item_3() {
        static const GNPrefab value("815d7fb4-73e8-4f4d-a063-9ab945559945", "Sea Item/Sea Item 3");
        return value;
    }
};

}  // namespace Gannet::Generated
