#pragma once
// Animator identifiers: a parameter or state is addressed by the standard CRC-32 (the checksum of
// zlib and PNG) of its name, reinterpreted as an int. The game's generated tables hold the same
// numbers, so the function is constexpr and may fill tables at compile time.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {

constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

inline constexpr std::array<std::uint32_t, 256> kCrc32Table = MakeCrc32Table();

}  // namespace detail

/// The standard CRC-32 of the bytes of `text`: Crc32("123456789") is 0xCBF43926.
constexpr std::uint32_t Crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) {
        crc = detail::kCrc32Table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

/// The identifier of an animator parameter or state name: the bits of its CRC-32 as an int.
constexpr int AnimatorNameHash(std::string_view name) {
    return std::bit_cast<int>(Crc32(name));
}

}  // namespace engine
