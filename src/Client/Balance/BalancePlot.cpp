/*
 * Draws a balance report as SVG text and writes it to a file. BalancePlotSvg first fixes both
 * scales from the run's duration and its highest cash, then appends background, title, grid,
 * purchases, cash curve and frame; SVG paints in that order, so later parts lie over earlier ones.
 * WriteBalancePlot builds the whole drawing before opening the file, so a report of the wrong
 * shape throws without touching an existing plot.
 */
#include "Client/Balance/BalancePlot.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Client {

namespace {

// In SVG units; the margins leave a plot of 870 by 384.
constexpr double kWidth = 960, kHeight = 480;
constexpr double kLeft = 70, kRight = 20, kTop = 56, kBottom = 40;

// Keeps a tag's characters from being read as markup. Working byte by byte is fine for UTF-8, as
// the four replaced characters are ASCII.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Any kind other than the two named, upgrades included, gets the last colour.
const char* ColourOf(std::string_view kind) {
    if (kind == "building")
        return "#e67e22";
    if (kind == "worker")
        return "#27ae60";
    return "#2980b9";
}

// A round step for the axis: 1, 2 or 5 times a power of ten, about `count` steps over `span`.
double NiceStep(double span, int count) {
    // The span must be above 0 for the logarithm. A span of 730 in 5 steps gives raw 146 and power
    // 100; 100 is too small, so the step is 200.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    // Reached when raw is above 5 times the power: 800 gives 1000.
    return 10.0 * power;
}

}  // namespace

std::string BalancePlotSvg(const nlohmann::json& report) {
    // At least a minute, so that x never divides by 0 and the minute step stays positive.
    const double duration = std::max(60.0, report.at("duration").get<double>());
    double topCash = 10.0;
    for (const nlohmann::json& sample : report.at("cash")) {
        topCash = std::max(topCash, sample.at(1).get<double>());
    }
    const double cashStep = NiceStep(topCash, 5);
    // Rounded up to a whole step so that the top grid line meets the frame: 730 with a step of 200
    // becomes 800.
    topCash = std::ceil(topCash / cashStep) * cashStep;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    const auto x = [&](double seconds) { return kLeft + plotWidth * seconds / duration; };
    // SVG's y grows downwards, hence the flip: no cash lies at 440, topCash at 56.
    const auto y = [&](double cash) { return kTop + plotHeight * (1.0 - cash / topCash); };

    std::string svg;
    auto out = std::back_inserter(svg);
    fmt::format_to(out,
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
                   "viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\" font-size=\"12\">\n"
                   "<rect width=\"100%\" height=\"100%\" fill=\"#fdfaf3\"/>\n",
                   kWidth, kHeight);
    fmt::format_to(out,
                   "<text x=\"{}\" y=\"22\" font-size=\"16\" font-weight=\"bold\">Cash over "
                   "{:.1f} minutes: {} purchases, longest stretch without one {:.0f} s, {} "
                   "left</text>\n",
                   kLeft, duration / 60.0, report.at("purchases").size(),
                   report.at("longestStretchWithoutPurchase").get<double>(),
                   report.at("remaining").get<int>());
    // Axes and their grid: minutes along, cash up.
    const double minuteStep = NiceStep(duration / 60.0, 10);
    // The small tolerance keeps the last line when adding fractional steps such as 0.2 overshoots
    // the end slightly.
    for (double minute = 0; minute * 60.0 <= duration + 1e-6; minute += minuteStep) {
        fmt::format_to(
            out,
            "<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#e5dfd0\"/>"
            "<text x=\"{0:.1f}\" y=\"{3}\" text-anchor=\"middle\">{4:g} min</text>\n",
            x(minute * 60.0), kTop, kHeight - kBottom, kHeight - kBottom + 16, minute);
    }
    for (double cash = 0; cash <= topCash + 1e-6; cash += cashStep) {
        fmt::format_to(
            out,
            "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#e5dfd0\"/>"
            "<text x=\"{3}\" y=\"{4:.1f}\" text-anchor=\"end\">{5:g}</text>\n",
            kLeft, y(cash), kWidth - kRight, kLeft - 6, y(cash) + 4, cash);
    }
    for (const nlohmann::json& purchase : report.at("purchases")) {
        const double at = x(purchase.at("time").get<double>());
        const std::string tag = purchase.at("tag").get<std::string>();
        // Drops everything up to the first slash, so "Items/Cash" would read "Cash"; a tag without
        // a slash stays whole.
        std::string label = tag.substr(tag.find('/') == std::string::npos ? 0 : tag.find('/') + 1);
        if (purchase.contains("level")) {
            label += fmt::format(" {}", purchase.at("level").get<int>());
        }
        fmt::format_to(out,
                       "<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"{3}\" "
                       "stroke-dasharray=\"4 3\"/><text transform=\"translate({4:.1f},{5}) "
                       "rotate(-90)\" fill=\"{3}\" font-size=\"10\">{6}</text>\n",
                       at, kTop, kHeight - kBottom,
                       ColourOf(purchase.at("kind").get<std::string>()), at - 2, kTop + 110,
                       Escaped(label));
    }
    // The wallet as steps: a count holds until the next change.
    std::string points;
    // Below 0 means no sample yet. Afterwards each sample adds two points: (0, 50) then (10, 80)
    // draws (0, 50), (10, 50), (10, 80).
    double previousCash = -1;
    for (const nlohmann::json& sample : report.at("cash")) {
        const double time = sample.at(0).get<double>(), cash = sample.at(1).get<double>();
        if (previousCash >= 0) {
            fmt::format_to(std::back_inserter(points), "{:.1f},{:.1f} ", x(time), y(previousCash));
        }
        fmt::format_to(std::back_inserter(points), "{:.1f},{:.1f} ", x(time), y(cash));
        previousCash = cash;
    }
    fmt::format_to(out,
                   "<polyline fill=\"none\" stroke=\"#16a085\" stroke-width=\"2\" points=\"{}\"/>\n"
                   "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" "
                   "stroke=\"#8c8372\"/>\n</svg>\n",
                   points, kLeft, kTop, plotWidth, plotHeight);
    return svg;
}

void WriteBalancePlot(const nlohmann::json& report, const std::filesystem::path& path) {
    const std::string svg = BalancePlotSvg(report);
    std::ofstream file(path, std::ios::binary);
    // A failed open also fails the write. The flush brings out errors on buffered bytes, such as a
    // full disk, which the destructor would swallow.
    if (!(file << svg) || !file.flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

}  // namespace Client
