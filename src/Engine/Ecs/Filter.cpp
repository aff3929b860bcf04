#include "Engine/Ecs/Filter.h"

#include "Engine/Ecs/IPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::ecs {

Filter::Iterator::Iterator(Filter& filter)
    : filter_(&filter),
      current_(filter.entities_.data()),
      end_(filter.entities_.data() + filter.entities_.size()) {
    ++filter.locks_;
}

Filter::Iterator::Iterator(Iterator&& other) noexcept
    : filter_(std::exchange(other.filter_, nullptr)), current_(other.current_), end_(other.end_) {}

Filter::Iterator& Filter::Iterator::operator=(Iterator&& other) noexcept {
    if (this != &other) {
        if (filter_ != nullptr) {
            filter_->Unlock();
        }
        filter_ = std::exchange(other.filter_, nullptr);
        current_ = other.current_;
        end_ = other.end_;
    }
    return *this;
}

Filter::Iterator::~Iterator() {
    if (filter_ != nullptr) {
        filter_->Unlock();
    }
}

Filter::Filter(std::vector<IPool*> include, std::vector<IPool*> exclude, int capacity)
    : include_(std::move(include)), exclude_(std::move(exclude)), columns_(include_.size()) {
    entities_.reserve(capacity);
    for (std::vector<void*>& column : columns_) {
        column.reserve(capacity);
    }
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
        pending_.push_back({entity, true});
    } else {
        Insert(entity);
    }
}

void Filter::OnLeft(int entity) {
    if (locks_ > 0) {
        pending_.push_back({entity, false});
    } else {
        Erase(entity);
    }
}

void Filter::Insert(int entity) {
    if (static_cast<size_t>(entity) >= indexOfEntity_.size()) {
        indexOfEntity_.resize(std::max(static_cast<size_t>(entity) + 1, indexOfEntity_.size() * 2),
                              kAbsent);
    }
    if (indexOfEntity_[entity] != kAbsent) {
        return;
    }
    indexOfEntity_[entity] = static_cast<int>(entities_.size());
    entities_.push_back(entity);
    for (std::size_t column = 0; column < include_.size(); ++column) {
        columns_[column].push_back(include_[column]->AddressOf(entity));
    }
}

void Filter::Erase(int entity) {
    if (static_cast<size_t>(entity) >= indexOfEntity_.size() || indexOfEntity_[entity] == kAbsent) {
        return;
    }
    // Order inside a filter carries no meaning, so the last entity fills the gap.
    const int index = indexOfEntity_[entity];
    const int last = entities_.back();
    entities_[index] = last;
    indexOfEntity_[last] = index;
    entities_.pop_back();
    for (std::vector<void*>& column : columns_) {
        column[index] = column.back();
        column.pop_back();
    }
    indexOfEntity_[entity] = kAbsent;
}

void Filter::Unlock() {
    if (--locks_ > 0) {
        return;
    }
    // Changes are replayed in order; each one is a real transition of the entity's components,
    // so the last change for an entity decides whether it stays; an entry is made only for an
    // entity that fits now, so that its component addresses are the current ones.
    for (const PendingChange& change : pending_) {
        if (change.entered) {
            if (Matches(change.entity)) {
                Insert(change.entity);
            }
        } else {
            Erase(change.entity);
        }
    }
    pending_.clear();
}

}  // namespace engine::ecs
