#pragma once
// The window's `frames SECONDS` command (bench/frames.sh): the game runs in real time for that long, frame
// loop and all, as a player's window runs it, while a player answers what comes up: a decision after it has
// shown for 0.3 s (paying and approving, otherwise its first answer), any other screen closed after as long.
// The answer is the frame probe's report.

namespace jcyl::driver {
class GameApp;
class TextDriver;
}  // namespace jcyl::driver

namespace jcyl::qml {

class GameView;

void RegisterFramesCommand(driver::TextDriver& driver, driver::GameApp& game, GameView& view);

}  // namespace jcyl::qml
