#pragma once
// The balance report drawn: the cash in the wallet over the run, with a line at each purchase
// (buildings, workers and upgrades in their own colours, each named), as a standalone SVG.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Client {

/// The plot of a BalanceService::Report(). Throws nlohmann::json::exception for a document of
/// another shape.
std::string BalancePlotSvg(const nlohmann::json& report);

/// Writes the plot to `path`. Throws std::runtime_error naming the path when it cannot.
void WriteBalancePlot(const nlohmann::json& report, const std::filesystem::path& path);

}  // namespace Client
