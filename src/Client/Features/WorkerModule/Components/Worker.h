#pragma once
// The workers' marks, authored on the worker templates and the level: every worker carries
// Worker and exactly one role; the relax points are where idle collectors and cleaners wait.

namespace Client {

struct Worker {};

/// Serves at the bar counter.
struct BarCashier {};
/// Serves at the lounger counter.
struct LoungersCashier {};
/// Brings the loungers left on the sand back to the lounger counter.
struct LoungersCollector {};
/// Takes the visitors' trash to the recycler.
struct LoungersCleaner {};

struct LoungersCollectorRelaxPoint {};
struct LoungersCleanerRelaxPoint {};

}  // namespace Client
