/*
 * Makes random GUIDs, writes them as text and hashes them. NewGuid draws two 64-bit numbers from
 * one shared generator, spreads them over the 16 bytes and then overwrites the version and variant
 * bits; ToString and the hash walk the bytes in that same order.
 */
#include "Gannet/Core/GNGuid.h"

#include <mutex>
#include <random>
#include <string_view>

namespace Gannet {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(),
                           device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

GNGuid GNGuid::NewGuid() {
    static std::mutex mutex;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    {
        // The random engine is not thread-safe, so both draws happen under the lock.
        std::lock_guard lock(mutex);
        high = Generator()();
        low = Generator()();
    }
    GNGuid guid;
    for (int i = 0; i < 8; ++i) {
        // Highest byte first: i = 0 shifts by 56, i = 7 by 0.
        guid.bytes_[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        guid.bytes_[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // 0xAB becomes 0x4B: the low half stays random, the high half is fixed.
    guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0F) | 0x40);  // version 4
    guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3F) | 0x80);  // RFC 4122
    return guid;
}

std::string GNGuid::ToString() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // 32 digits and 4 hyphens make the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes_[i] >> 4]);
        text.push_back(digits[bytes_[i] & 0x0F]);
    }
    return text;
}

}  // namespace Gannet

std::size_t std::hash<Gannet::GNGuid>::operator()(const Gannet::GNGuid& guid) const noexcept {
    std::size_t hash = 1469598103934665603ull;  // FNV-1a
    for (std::uint8_t byte : guid.Bytes()) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}
