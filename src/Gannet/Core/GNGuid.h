#pragma once
// A 128-bit globally unique identifier. Fresh GUIDs are random (version 4) from one process-wide
// generator seeded from std::random_device, independent of the game's seeded random numbers, so
// replaying a seed never repeats an identity. The default value is the all-zero (empty) GUID.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Gannet {

class GNGuid {
public:
    /// The empty GUID.
    constexpr GNGuid() = default;

    /// A fresh random GUID.
    static GNGuid NewGuid();

    constexpr bool IsEmpty() const { return *this == GNGuid{}; }
    /// The standard 36-character form: lower-case hexadecimal digits in groups of 8-4-4-4-12
    /// joined by hyphens.
    std::string ToString() const;

    /// The 16 bytes in the order of the text form.
    constexpr const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    constexpr bool operator==(const GNGuid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Gannet

template <>
struct std::hash<Gannet::GNGuid> {
    std::size_t operator()(const Gannet::GNGuid& guid) const noexcept;
};
