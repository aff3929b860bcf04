// Identifiers are the standard CRC-32 of the name, as the game's generated tables hold them.

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// Usable in constant expressions, as generated tables need.
static_assert(Crc32("123456789") == 0xCBF43926u);

TEST(AnimatorHashTest, Crc32MatchesTheStandardChecksum) {
    const struct {
        std::string_view text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},          {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u}, {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {"Speed", 0xCEE7D1F2u},     {"Work_b", 0xA0007449u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crc32(c.text), c.crc) << '"' << c.text << '"';
    }
}

TEST(AnimatorHashTest, IdentifiersAreTheBitsOfTheChecksumAsAnInt) {
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash("Speed"), -823668238) << "high bit set: a negative int";
    EXPECT_EQ(Animator::StringToHash("Sit_b"), 853048300);
    EXPECT_EQ(AnimatorNameHash("Down"), Animator::StringToHash("Down"));
}

}  // namespace
}  // namespace engine
