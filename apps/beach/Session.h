#pragma once
// What every run does around its driver, windowed or headless: the save file opened before the
// scene, the --exec commands once the scene has started, and the state and the balance report
// written when it ends.

#include "Options.h"

#include <cstddef>

namespace engine {
class Runtime;
}

namespace beach {

/// Opens the save file (--save, or the default one; emptied with --reset-save) as the runtime's
/// store. A damaged file is moved aside and an unusable place leaves the run unsaved; both are
/// logged, neither stops the game.
void OpenSave(engine::Runtime& runtime, const Options& options);

/// With --remote-config-url, makes the HTTPS service the runtime's remote configuration, with its
/// cache beside the save file (so in the user's data directory by default). After OpenSave.
void OpenRemoteConfig(engine::Runtime& runtime, const Options& options);

/// Queues the --exec commands for the end of the first frame, when the scene has started (after
/// the loading scene, when the game boots through it), and with --autoplay hands the game to
/// the autopilot then. Each command prints its result; a failing one prints one error line and
/// ends the run with exit code 1. `commandsLeft` (which must outlive the runtime) counts the
/// commands not yet run.
void ExecuteAfterStart(engine::Runtime& runtime, const Options& options, std::size_t& commandsLeft);

/// Whether every --exec command ran; if not, prints one error line (the run ended too soon).
bool AllCommandsRan(std::size_t commandsLeft);

/// Writes the --state-out document, if asked; returns false (after one error line) when it
/// cannot be written.
bool WriteState(const engine::Runtime& runtime, const Options& options);

/// Writes the --report document and its plot (the same path with .svg), if asked; returns false
/// (after one error line) when either cannot be written.
bool WriteReport(const engine::Runtime& runtime, const Options& options);

}  // namespace beach
