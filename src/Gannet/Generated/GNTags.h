#pragma once
// Generated from assets/databases/Tags.json by tools/gn_generate; do not edit.

#include "Gannet/Tags/GNTag.h"

namespace Gannet::Generated {

struct GNTags {
    static const GNTag& Player__Player() {
        static const GNTag value("30d1e7bc-4a96-4269-b49e-45c6e8ed7622", "Player/Player");
        return value;
    }
    static const GNTag& Items__Cash() {
        static const GNTag value("f255e6cd-a73d-44af-9678-b4b2c31c2227", "Items/Cash");
        return value;
    }
    static const GNTag& Items__Bar_Food() {
        static const GNTag value("d702e801-afdd-43bf-a7db-b73cd576f6b3", "Items/Bar Food");
        return value;
    }
    static const GNTag& Items__Lounger() {
        static const GNTag value("59d48e03-1ba1-491e-aaea-09c044baa107", "Items/Lounger");
        return value;
    }
    static const GNTag& Items__Trash() {
        static const GNTag value("20d227c6-af8e-47a4-aa9c-ecb0d5b0cdb3", "Items/Trash");
        return value;
    }
    static const GNTag& Items__Sea_Item() {
        static const GNTag value("6c96ed70-dc9a-4c52-8887-6fc17331dc86", "Items/Sea Item");
        return value;
    }
    static const GNTag& Buildings__Bar() {
        static const GNTag value("1c1b1f2f-80a2-4273-9bcc-1c561f485acc", "Buildings/Bar");
        return value;
    }
    static const GNTag& Buildings__Sunbeds() {
        static const GNTag value("62f978b7-236e-4f0c-97d1-735585b8f2e5", "Buildings/Sunbeds");
        return value;
    }
    static const GNTag& Buildings__BarZone() {
        static const GNTag value("20c9ddd4-89e9-489a-94bf-67688be7dd3e", "Buildings/BarZone");
        return value;
    }
    static const GNTag& Buildings__SunbedsZone() {
        static const GNTag value("b6dd0e0e-bab8-4243-8753-c80562de5c7d", "Buildings/SunbedsZone");
        return value;
    }
    static const GNTag& Buildings__Buy_Workers() {
        static const GNTag value("9849d3c1-7e94-4927-9ad8-9fcd869db948", "Buildings/Buy Workers");
        return value;
    }
    static const GNTag& Buildings__Buy_Workers_Zone() {
        static const GNTag value("73b25290-2862-48da-8227-a82834907707",
                                 "Buildings/Buy Workers Zone");
        return value;
    }
    static const GNTag& Buildings__Upgrade_Player() {
        static const GNTag value("1f6bae7f-4198-4a74-b6d4-0e0141405de7",
                                 "Buildings/Upgrade Player");
        return value;
    }
    static const GNTag& Buildings__Upgrade_Player_Zone() {
        static const GNTag value("e29ebedc-a472-4da9-b78f-7e2ff2c33d80",
                                 "Buildings/Upgrade Player Zone");
        return value;
    }
    static const GNTag& Buildings__Boat() {
        static const GNTag value("7c18bc7c-1db3-41d7-8f00-c4a34192dc9d", "Buildings/Boat");
        return value;
    }
    static const GNTag& Other__Hill() {
        static const GNTag value("5970152e-6049-4082-93ce-32c38ef940d7", "Other/Hill");
        return value;
    }
    static const GNTag& Other__Castle() {
        static const GNTag value("2b78e0cd-5335-4cb2-97d5-b00ba916a126", "Other/Castle");
        return value;
    }
    static const GNTag& Characters__Buyer() {
        static const GNTag value("0ca8ceed-6e31-4286-bbe3-93455ab4ef52", "Characters/Buyer");
        return value;
    }
    static const GNTag& Workers__Loungers_Cashier() {
        static const GNTag value("bff5025e-4792-49f8-bab2-3469f0af1335",
                                 "Workers/Loungers Cashier");
        return value;
    }
    static const GNTag& Workers__Loungers_Collector() {
        static const GNTag value("f2fe6150-3699-4bec-a7da-f8fd0e5dbd6a",
                                 "Workers/Loungers Collector");
        return value;
    }
    static const GNTag& Workers__Loungers_Cleaner() {
        static const GNTag value("d7e4262e-3924-420d-a5b7-fa96770b11b1",
                                 "Workers/Loungers Cleaner");
        return value;
    }
    static const GNTag& Workers__Bar_Cashier() {
        static const GNTag value("27d249a4-5804-45f5-a922-f2742177e610", "Workers/Bar Cashier");
        return value;
    }
    static const GNTag& PlayerParameters__CleaningSpeed() {
        static const GNTag value("251ef7ec-8fcb-4a96-91d1-f6e4a00b1919",
                                 "PlayerParameters/CleaningSpeed");
        return value;
    }
    static const GNTag& PlayerParameters__StackCapacity() {
        static const GNTag value("b5c8a7d1-ffbf-46d6-a6a7-5728950ee3a9",
                                 "PlayerParameters/StackCapacity");
        return value;
    }
    static const GNTag& PlayerParameters__CleanToolWidth() {
        static const GNTag value("ef2829c8-a5fa-46e6-bed2-f164d0099f9f",
                                 "PlayerParameters/CleanToolWidth");
        return value;
    }
    static const GNTag& PlayerParameters__PickupRadius() {
        static const GNTag value("38cd5f07-f757-4c65-983b-a04d07640446",
                                 "PlayerParameters/PickupRadius");
        return value;
    }
};

}  // namespace Gannet::Generated
