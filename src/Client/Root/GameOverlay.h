#pragma once
// The developer's overlay of a windowed --debug run, joined to the framework: the debug rays of
// GNDebug.DrawRay among its lines, and GNDebug.Clear emptying its console.

#include "Engine/App/DebugOverlay.h"

namespace engine {
class Runtime;
}

namespace Client {

class GameOverlay {
public:
    explicit GameOverlay(engine::Runtime& runtime);
    ~GameOverlay();
    GameOverlay(const GameOverlay&) = delete;
    GameOverlay& operator=(const GameOverlay&) = delete;

    engine::DebugOverlay overlay;

private:
    int clearHandler_ = 0;
};

}  // namespace Client
