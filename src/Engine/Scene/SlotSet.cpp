/*
 * Keeps the set as a growable bitset in which a slot past the stored words reads as absent, so
 * only adding one needs storage.
 */
#include "Engine/Scene/SlotSet.h"

namespace engine {

namespace {

std::uint64_t BitOf(std::size_t slot) {
    return std::uint64_t{1} << (slot % 64);
}

}  // namespace

void SlotSet::Add(std::size_t slot) {
    const std::size_t word = slot / kBits;
    if (word >= words_.size()) {
        words_.resize(word + 1);
    }
    words_[word] |= BitOf(slot);
}

void SlotSet::Remove(std::size_t slot) {
    const std::size_t word = slot / kBits;
    if (word < words_.size()) {
        words_[word] &= ~BitOf(slot);
    }
}

bool SlotSet::Contains(std::size_t slot) const {
    const std::size_t word = slot / kBits;
    return word < words_.size() && (words_[word] & BitOf(slot)) != 0;
}

void SlotSet::Move(std::size_t from, std::size_t to) {
    if (from == to) {
        return;
    }
    if (Contains(from)) {
        Remove(from);
        Add(to);
    } else {
        // An absent `from` must clear `to`, or the bit of the slot's former occupant would stay.
        Remove(to);
    }
}

void SlotSet::Truncate(std::size_t size) {
    const std::size_t words = (size + kBits - 1) / kBits;
    if (words < words_.size()) {
        words_.resize(words);
    }
    // Size 70 keeps two words, and BitOf(70) - 1 is 63, which keeps slots 64 to 69.
    if (size % kBits != 0 && words_.size() == words) {
        words_.back() &= BitOf(size) - 1;
    }
}

}  // namespace engine
