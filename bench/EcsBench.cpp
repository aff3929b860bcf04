// Costs of the ECS store per entity: filter iteration over one to three components, adding and
// removing a component, and creating and deleting entities. PlainLoop* are the baseline: the
// same work over dense arrays of the same structs. Iterate* reach components through Get,
// Each* through Filter::Each.

#include "Engine/Ecs/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::ecs::Filter;
using engine::ecs::Pool;
using engine::ecs::World;
using engine::ecs::WorldConfig;

// One float per component keeps the arithmetic to an addition or two per entity, so the
// differences between the benchmarks come mainly from how the components are reached.
struct Position {
    float x;
};
struct Velocity {
    float dx;
};
struct Acceleration {
    float ddx;
};
// Empty, so adding and removing it measures bookkeeping and not the writing of data.
struct Marker {};

// A world of n entities, each with Position, Velocity and Acceleration.
class Population {
public:
    // The world and its pools are sized for all entities from the start. The values for velocity
    // and acceleration match those of the plain loops, so the sums are the same.
    explicit Population(int count)
        : world(WorldConfig{.entities = count, .poolComponents = count}),
          positions(world.GetPool<Position>()),
          velocities(world.GetPool<Velocity>()),
          accelerations(world.GetPool<Acceleration>()) {
        for (int i = 0; i < count; ++i) {
            const int entity = world.NewEntity();
            positions.Add(entity).x = static_cast<float>(i);
            velocities.Add(entity).dx = 1.0f;
            accelerations.Add(entity).ddx = 0.5f;
        }
    }

    // Has to stay above the references, which are bound to pools inside it.
    World world;
    Pool<Position>& positions;
    Pool<Velocity>& velocities;
    Pool<Acceleration>& accelerations;
};

// Divides the time by the iterations and the entity count: a pass of 20 µs over 10,000 entities
// shows as 2 ns. With the size divided out, results for different counts can be compared directly.
void ReportPerEntity(benchmark::State& state) {
    state.counters["ns/entity"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PlainLoopOneComponent(benchmark::State& state) {
    std::vector<Position> positions(state.range(0));
    for (auto _ : state) {
        for (Position& position : positions) {
            position.x += 1.0f;
        }
        // A compiler barrier after each pass: writes to memory that other code may see cannot be
        // put off into the next one.
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void PlainLoopTwoComponents(benchmark::State& state) {
    std::vector<Position> positions(state.range(0));
    std::vector<Velocity> velocities(state.range(0), Velocity{1.0f});
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            positions[i].x += velocities[i].dx;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void PlainLoopThreeComponents(benchmark::State& state) {
    std::vector<Position> positions(state.range(0));
    std::vector<Velocity> velocities(state.range(0), Velocity{1.0f});
    std::vector<Acceleration> accelerations(state.range(0), Acceleration{0.5f});
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            float& dx = velocities[i].dx;
            // The velocity is raised first and the position uses the new value: from 1.0 and 0.5,
            // the first pass moves x by 1.5 and the second by 2.0. The other three-component
            // benchmarks keep this order, so that they do the same work.
            dx += accelerations[i].ddx;
            positions[i].x += dx;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void EachOneComponent(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    // Made before the timed loop, so only the iteration is measured and not the building of the
    // filter.
    Filter& filter = population.world.Filter<Position>().End();
    for (auto _ : state) {
        // Each passes the entity's number first; it has no name here because the component alone
        // is needed.
        filter.Each<Position>([](int, Position& position) { position.x += 1.0f; });
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void EachTwoComponents(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Filter& filter = population.world.Filter<Position>().Inc<Velocity>().End();
    for (auto _ : state) {
        // The position alone is written; the velocity is taken as const, as in the plain loop it
        // is compared with.
        filter.Each<Position, Velocity>(
            [](int, Position& position, const Velocity& velocity) { position.x += velocity.dx; });
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void EachThreeComponents(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Filter& filter = population.world.Filter<Position>().Inc<Velocity>().Inc<Acceleration>().End();
    for (auto _ : state) {
        filter.Each<Position, Velocity, Acceleration>(
            [](int, Position& position, Velocity& velocity, const Acceleration& acceleration) {
                velocity.dx += acceleration.ddx;
                position.x += velocity.dx;
            });
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

// The filter yields only entity numbers here, so each component costs a lookup in its pool: one
// per entity in this benchmark, two and three in the next ones. The Each benchmark for the same
// number of components shows what those lookups add.
void IterateOneComponent(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Filter& filter = population.world.Filter<Position>().End();
    for (auto _ : state) {
        for (int entity : filter) {
            population.positions.Get(entity).x += 1.0f;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void IterateTwoComponents(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Filter& filter = population.world.Filter<Position>().Inc<Velocity>().End();
    for (auto _ : state) {
        for (int entity : filter) {
            population.positions.Get(entity).x += population.velocities.Get(entity).dx;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

void IterateThreeComponents(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Filter& filter = population.world.Filter<Position>().Inc<Velocity>().Inc<Acceleration>().End();
    for (auto _ : state) {
        for (int entity : filter) {
            // Looked up once and kept as a reference, although it is used twice, so there is one
            // lookup per component. Nothing is added to or removed from the pools in the loop.
            float& dx = population.velocities.Get(entity).dx;
            dx += population.accelerations.Get(entity).ddx;
            population.positions.Get(entity).x += dx;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}

// Adds and removes a mark watched by an including and an excluding filter, so filter upkeep is
// in the cost.
void AddRemoveComponent(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Pool<Marker>& markers = population.world.GetPool<Marker>();
    // The filters returned are not needed: they only have to exist in the world, which then keeps
    // them up to date on each Add and Del.
    population.world.Filter<Position>().Exc<Marker>().End();
    population.world.Filter<Marker>().Inc<Position>().End();
    // The loops below use the numbers from 0 to count - 1 as entities, which fits a new world from
    // which nothing has been deleted.
    const int count = population.world.GetUsedEntitiesCount();
    for (auto _ : state) {
        for (int entity = 0; entity < count; ++entity) {
            markers.Add(entity);
        }
        // Removes the marks in a second loop, so each pass ends as it began, with no entity
        // marked, and the next can add them again.
        for (int entity = 0; entity < count; ++entity) {
            markers.Del(entity);
        }
    }
    // The figure covers one Add and one Del together.
    ReportPerEntity(state);
}

// The same while iterating the watching filters, which queue their changes until the loop ends.
void AddRemoveComponentInIteration(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Pool<Marker>& markers = population.world.GetPool<Marker>();
    // At first this filter holds all entities and the one below holds none. Each pass moves every
    // entity over and back again.
    Filter& unmarked = population.world.Filter<Position>().Exc<Marker>().End();
    Filter& marked = population.world.Filter<Marker>().Inc<Position>().End();
    for (auto _ : state) {
        for (int entity : unmarked) {
            markers.Add(entity);
        }
        // Works because the loop above has ended and its queued changes are in the filters: marked
        // now holds every entity. Were it still empty, no mark would be removed, and the next pass
        // would find no unmarked entity left.
        for (int entity : marked) {
            markers.Del(entity);
        }
    }
    ReportPerEntity(state);
}

void CreateDeleteEntities(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Each pass deletes the whole population, so the room for recycled entities has to match the
    // count as well.
    World world(WorldConfig{.entities = count, .recycledEntities = count, .poolComponents = count});
    Pool<Position>& positions = world.GetPool<Position>();
    // Exists only to be kept up to date, so that its upkeep is part of the cost of each entity.
    world.Filter<Position>().End();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            positions.Add(world.NewEntity());
        }
        // Goes by number from 0 and so relies on the world handing deleted numbers out again; the
        // entities of later passes then stay below count, in whatever order they come back.
        for (int entity = 0; entity < count; ++entity) {
            world.DelEntity(entity);
        }
    }
    ReportPerEntity(state);
}

// Each count becomes state.range(0) of a run. The three floats of an entity make 12 KB of
// component data for a thousand entities and 12 MB for a million, so a rise of ns/entity with the
// count shows what it costs to outgrow the processor's caches.
void EntityCounts(benchmark::internal::Benchmark* benchmark) {
    for (int count : {1'000, 10'000, 100'000, 1'000'000}) {
        benchmark->Arg(count);
    }
    benchmark->Unit(benchmark::kMicrosecond);
}

// All benchmarks share the same counts, so a loop over plain arrays can be set against its Each
// and Iterate counterparts size by size.
BENCHMARK(PlainLoopOneComponent)->Apply(EntityCounts);
BENCHMARK(PlainLoopTwoComponents)->Apply(EntityCounts);
BENCHMARK(PlainLoopThreeComponents)->Apply(EntityCounts);
BENCHMARK(EachOneComponent)->Apply(EntityCounts);
BENCHMARK(EachTwoComponents)->Apply(EntityCounts);
BENCHMARK(EachThreeComponents)->Apply(EntityCounts);
BENCHMARK(IterateOneComponent)->Apply(EntityCounts);
BENCHMARK(IterateTwoComponents)->Apply(EntityCounts);
BENCHMARK(IterateThreeComponents)->Apply(EntityCounts);
BENCHMARK(AddRemoveComponent)->Apply(EntityCounts);
BENCHMARK(AddRemoveComponentInIteration)->Apply(EntityCounts);
BENCHMARK(CreateDeleteEntities)->Apply(EntityCounts);

}  // namespace
