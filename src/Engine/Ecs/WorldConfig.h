#pragma once

namespace engine::ecs {

// Initial storage sizes of a world. They only avoid early regrowth: every container grows past
// them as needed.
struct WorldConfig {
    int entities = 512;          // entity slots reserved
    int recycledEntities = 512;  // freed ids kept for reuse
    int pools = 64;              // component pools
    int filters = 128;           // distinct filter masks
    int poolComponents = 512;    // components reserved in each pool
};

}  // namespace engine::ecs
