#pragma once
// The visitors' marks: components without fields whose presence is all that counts.

namespace Client {

/// Every visitor entity; authored on the visitor templates.
struct Buyer {};
/// A short-lived entity asking for one visitor at the spawn point its Link names.
struct SpawnMarker {};
/// A scene object visitors leave the beach by.
struct ExitPoint {};
/// Makes an issue zone the bar's counter.
struct BarIssueZone {};

}  // namespace Client
