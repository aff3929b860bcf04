/*
 * Keeps a filter's membership as one bit per slot of its lead pool and walks those bits. Pools
 * report an entity's change through OnEntered and OnLeft, which edit the bits at once through
 * Insert and Erase, or queue the change while an enumeration holds the lock. The last Unlock
 * replays the queue, then lets the lead pool reuse the slots it held back. Insert also records how
 * far each included pool's slots lie from the lead slots.
 */
#include "Engine/Ecs/Filter.h"

#include "Engine/Ecs/IPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::ecs {

// Locks before reading the first word, so the bits copied here stay in step with members_. With no
// words at all, NextWord steps past the end and bits_ stays 0, which equals the sentinel.
Filter::Iterator::Iterator(Filter& filter) : filter_(&filter) {
    filter.Lock();
    bits_ = filter.members_.empty() ? 0 : filter.members_.front();
    if (bits_ == 0) {
        NextWord();
    }
}

// The source's filter becomes null so that only one of the two destructors unlocks; a second
// Unlock would unbalance locks_.
Filter::Iterator::Iterator(Iterator&& other) noexcept
    : filter_(std::exchange(other.filter_, nullptr)), word_(other.word_), bits_(other.bits_) {}

Filter::Iterator& Filter::Iterator::operator=(Iterator&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up before the other's is taken over, which may replay that
        // filter's queued changes.
        if (filter_ != nullptr) {
            filter_->Unlock();
        }
        filter_ = std::exchange(other.filter_, nullptr);
        word_ = other.word_;
        bits_ = other.bits_;
    }
    return *this;
}

Filter::Iterator::~Iterator() {
    if (filter_ != nullptr) {
        filter_->Unlock();
    }
}

void Filter::Iterator::NextWord() {
    const std::vector<std::uint64_t>& words = filter_->members_;
    // The increment comes before the read because the current word is already used up.
    while (bits_ == 0 && ++word_ < words.size()) {
        bits_ = words[word_];
    }
}

Filter::Filter(std::vector<IPool*> include, std::vector<IPool*> exclude, IPool& lead, int capacity)
    : include_(std::move(include)), exclude_(std::move(exclude)), lead_(&lead) {
    // One word more than the whole quotient covers a partial last word: a capacity of 100 gives
    // 100 / 64 + 1 = 2 words. This only reserves; Insert grows the vectors.
    const std::size_t words = static_cast<std::size_t>(capacity) / kWordBits + 1;
    members_.reserve(words);
    offsets_.reserve(words * include_.size());
    pending_.reserve(capacity);
}

std::size_t Filter::ColumnOf(int poolId) const {
    for (std::size_t column = 0; column < include_.size(); ++column) {
        if (include_[column]->GetId() == poolId) {
            return column;
        }
    }
    throw std::logic_error("ecs: Each asks for pool " + std::to_string(poolId) +
                           ", which the filter does not include");
}

Filter::Iterator Filter::begin() {
    return Iterator(*this);
}

bool Filter::HasMask(std::span<const int> includeIds, std::span<const int> excludeIds) const {
    const auto samePools = [](const std::vector<IPool*>& pools, std::span<const int> ids) {
        // Pools are compared position by position, so both lists need the same order; Mask::End
        // sorts its ids before asking for a filter.
        return std::equal(pools.begin(), pools.end(), ids.begin(), ids.end(),
                          [](const IPool* pool, int id) { return pool->GetId() == id; });
    };
    return samePools(include_, includeIds) && samePools(exclude_, excludeIds);
}

bool Filter::Matches(int entity, const IPool* ignored) const {
    for (const IPool* pool : include_) {
        if (!pool->Has(entity)) {
            return false;
        }
    }
    for (const IPool* pool : exclude_) {
        if (pool != ignored && pool->Has(entity)) {
            return false;
        }
    }
    return true;
}

void Filter::OnEntered(int entity) {
    if (locks_ > 0) {
        // An entering entity needs no slot here, since Insert looks up the current one at replay.
        pending_.push_back({entity, IPool::kNoSlot, true});
    } else {
        Insert(entity);
    }
}

void Filter::OnLeft(int entity) {
    // Read now, because after the removal the pool no longer maps the entity to this slot, and a
    // queued change could not find its bit.
    const int leadSlot = lead_->slotOfEntity_[entity];
    if (locks_ > 0) {
        pending_.push_back({entity, leadSlot, false});
    } else {
        Erase(leadSlot);
    }
}

void Filter::Insert(int entity) {
    const int leadSlot = lead_->slotOfEntity_[entity];
    const std::size_t word = static_cast<std::size_t>(leadSlot) >> kWordShift;
    if (word >= members_.size()) {
        // Grows at least twofold, yet always far enough: slot 300 is in word 4, so 2 words become
        // max(5, 4) = 5. Rows of offsets_ are indexed by word first, so the existing ones keep
        // their places.
        members_.resize(std::max(word + 1, members_.size() * 2));
        offsets_.resize(members_.size() * include_.size());
    }
    const std::uint64_t bit = std::uint64_t{1} << (leadSlot & (kWordBits - 1));
    // A replay can insert an entity twice. If it gains the lead component in slot 5, loses it and
    // regains it in slot 7, both queued entries insert slot 7, and count_ must rise once.
    if ((members_[word] & bit) != 0) {
        return;
    }
    // The first member of an empty word sets the offsets afresh, which also clears an old kMixed.
    // Lead slots 3 and 4 with slots 10 and 11 elsewhere share offset 7; lead slot 5 with slot 20
    // gives 15, so the word becomes mixed.
    const bool firstOfWord = members_[word] == 0;
    members_[word] |= bit;
    ++count_;
    for (std::size_t column = 0; column < include_.size(); ++column) {
        const int offset = include_[column]->slotOfEntity_[entity] - leadSlot;
        int& kept = offsets_[word * include_.size() + column];
        if (firstOfWord) {
            kept = offset;
        } else if (kept != offset) {
            kept = kMixed;
        }
    }
}

void Filter::Erase(int leadSlot) {
    const std::size_t word = static_cast<std::size_t>(leadSlot) >> kWordShift;
    const std::uint64_t bit = std::uint64_t{1} << (leadSlot & (kWordBits - 1));
    // The bit may be unset, as when a queued entry was skipped because the entity no longer
    // fitted; count_ must not fall then.
    if (word < members_.size() && (members_[word] & bit) != 0) {
        members_[word] &= ~bit;
        --count_;
    }
}

void Filter::Lock() {
    // Nested enumerations count as one walk of the lead pool, matched by the single EndWalk in
    // Unlock.
    if (locks_++ == 0) {
        lead_->BeginWalk();
    }
}

void Filter::Unlock() {
    if (--locks_ > 0) {
        return;
    }
    // Changes are replayed in order; each one is a real transition of the entity's components,
    // so the last change for an entity decides whether it stays; an entry is made only for an
    // entity that fits now, so that its slots are the current ones. The lead pool's held slots
    // are freed only afterwards, so no slot changes hands before its old entry is gone.
    for (const PendingChange& change : pending_) {
        if (change.entered) {
            if (Matches(change.entity)) {
                Insert(change.entity);
            }
        } else {
            Erase(change.leadSlot);
        }
    }
    pending_.clear();
    lead_->EndWalk();
}

}  // namespace engine::ecs
