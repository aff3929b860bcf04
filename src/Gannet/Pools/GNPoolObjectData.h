#pragma once
// The sizes of one template's pool.

namespace Gannet {

class GNPoolObjectData {
public:
    GNPoolObjectData() = default;
    GNPoolObjectData(bool collectionChecks, int maxPoolSize, int defaultCapacity,
                     int spawnOnInitCount)
        : _collectionChecks(collectionChecks),
          _maxPoolSize(maxPoolSize),
          _defaultCapacity(defaultCapacity),
          _spawnOnInitCount(spawnOnInitCount) {}

    /// Whether the pool checks that an instance is not given back twice.
    bool CollectionChecks() const { return _collectionChecks; }
    /// The most idle instances the pool keeps.
    int MaxPoolSize() const { return _maxPoolSize; }
    /// The pool's initial room.
    int DefaultCapacity() const { return _defaultCapacity; }
    /// The instances made in advance when the pool is created.
    int SpawnOnInitCount() const { return _spawnOnInitCount; }

protected:
    bool _collectionChecks = true;
    int _maxPoolSize = 10;
    int _defaultCapacity = 10;
    int _spawnOnInitCount = 0;
};

}  // namespace Gannet
