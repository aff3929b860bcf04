#pragma once
// The game's marks: components without fields whose presence is all that counts.

namespace Client {

/// A bar product.
struct BarFood {};
/// A cash bundle.
struct Cash {};
/// The place or object needs cleaning.
struct Dirty {};
/// The entity was made in this frame; DelInitSystem removes it at the end of the per-frame pass.
struct Init {};
/// The cleaning tool is switched on.
struct IsActive {};
/// The player's entity.
struct Player {};
/// The object is trash.
struct Trash {};
/// The worker or tool is at work.
struct Work {};

}  // namespace Client
