#pragma once
// The loungers' marks.

namespace Client {

/// A lounger: the item that is carried, set up on a point and collected again.
struct Lounger {};
/// Makes an issue zone the lounger counter.
struct LoungersIssueZone {};
/// The lounger point is taken, from the visitor's claim until the point is released.
struct Hold {};

}  // namespace Client
