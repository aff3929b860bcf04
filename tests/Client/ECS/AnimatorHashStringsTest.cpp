/*
 * Pins the animator parameter identifiers to the CRC-32 of their names. The static_assert stops
 * the build if the Speed constant is not known at compile time or differs from its name's hash;
 * the test then compares each listed identifier with a written-out checksum and with the hash the
 * animator computes at run time.
 */
#include "Client/ECS/AnimatorHashStrings.h"
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace Client {
namespace {

// The table must be known to the compiler, or it would cost a hash at start-up.
static_assert(AnimatorHashStrings::Speed == engine::AnimatorNameHash("Speed"));

TEST(AnimatorHashStringsTest, EachIdentifierIsTheCrc32OfItsName) {
    struct Case {
        int id;
        std::string_view name;
        std::uint32_t crc;  // from zlib's crc32
    };
    for (const Case& c :
         {Case{AnimatorHashStrings::Work_b, "Work_b", 0xA0007449u},
          Case{AnimatorHashStrings::Dropped_b, "Dropped_b", 0xD9B52468u},
          Case{AnimatorHashStrings::Picked_b, "Picked_b", 0x93113B13u},
          Case{AnimatorHashStrings::Down, "Down", 0xBCCD3F05u},
          Case{AnimatorHashStrings::Multiplier, "Multiplier", 0xEBC7AA8Bu},
          Case{AnimatorHashStrings::Speed, "Speed", 0xCEE7D1F2u},
          Case{AnimatorHashStrings::Lie_b, "Lie_b", 0xCD8CB2F8u},
          Case{AnimatorHashStrings::LoungersInHand_b, "LoungersInHand_b", 0x0FE96C36u},
          Case{AnimatorHashStrings::Leveling_b, "Leveling_b", 0x21A37681u},
          Case{AnimatorHashStrings::Sit_b, "Sit_b", 0x32D87BECu},
          Case{AnimatorHashStrings::Cry_b, "Cry_b", 0xDDF8AFA3u},
          Case{AnimatorHashStrings::CryType_int, "CryType_int", 0x00836F46u}}) {
        // Identifiers are signed, so a checksum with its top bit set, such as 0xA0007449, is a
        // negative int; the cast compares the same 32 bits.
        EXPECT_EQ(static_cast<std::uint32_t>(c.id), c.crc) << c.name;
        EXPECT_EQ(c.id, engine::Animator::StringToHash(c.name)) << c.name;
    }
}

}  // namespace
}  // namespace Client
