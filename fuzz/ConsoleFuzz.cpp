// Developer console commands: the game is started once on its main scene (with the save in
// memory), then each input is run as console lines, one per line of text, followed by one frame
// so that the game reacts to what the commands did. The game carries over from one input to the
// next, as it does over a session of commands, so a finding may need earlier inputs to
// reproduce (see the README).

#include "Client/RegisterGameComponents.h"
#include "Engine/App/Runtime.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Game {
    Game() {
        Client::RegisterGame(runtime);
        runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Main"));
        runtime.loop.RunFrame(kFrame);
        if (!runtime.console.Has("AddItem")) {
            throw std::logic_error("ConsoleFuzz: the game's commands are not registered");
        }
    }

    engine::Runtime runtime{{beach::fuzz::AssetsFolder(), 1}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    std::string_view text = beach::fuzz::AsText(data, size);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        game.runtime.console.Execute(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    game.runtime.loop.RunFrame(kFrame);
    return 0;
}
