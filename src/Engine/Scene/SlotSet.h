#pragma once
// A set of slots of the scene graph's live component list, one bit each: a frame pass walks the
// components that take its hook in slot (creation) order while reading a word per 64 slots, not
// a pointer per slot. Adding and taking out a slot cost the same however large the set.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SlotSet {
public:
    /// Grows the set's storage when `slot` lies past it.
    void Add(std::size_t slot);
    void Remove(std::size_t slot);
    bool Contains(std::size_t slot) const;
    /// For the list's compaction, which moves slots down in order: `to` takes `from`'s place.
    void Move(std::size_t from, std::size_t to);
    /// Drops every slot from `size` on.
    void Truncate(std::size_t size);

    /// Calls visit(slot) for each slot below `end`, in order. A visit may add or remove slots:
    /// those ahead of it are seen as they are when the walk reaches them.
    template <class Visit>
    void ForEach(std::size_t end, const Visit& visit) const {
        for (std::size_t word = 0; word * kBits < end && word < words_.size(); ++word) {
            std::uint64_t ahead = ~std::uint64_t{0};
            // Read again after every visit: the visit may have changed this word.
            while (const std::uint64_t bits = words_[word] & ahead) {
                const int bit = std::countr_zero(bits);
                const std::size_t slot = word * kBits + static_cast<std::size_t>(bit);
                if (slot >= end) {
                    return;
                }
                ahead = slot % kBits == kBits - 1 ? 0 : ~std::uint64_t{0} << (bit + 1);
                visit(slot);
            }
        }
    }

private:
    static constexpr std::size_t kBits = 64;
    std::vector<std::uint64_t> words_;
};

}  // namespace engine
