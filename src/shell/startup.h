#pragma once

namespace zelvo {

struct Game;

// Builds the program for the game: file types, menu bar and the main window, whose opening loads the history
// file. Afterwards platform::QuitRequested() tells whether the program already asked to end.
void startUp(const Game& game);
// startUp, then the event loop unless a quit was requested already; returns the exit code.
int run(const Game& game);
// Closes every window and releases what start-up made (tests start several programs in one process).
void shutDown();

} // namespace zelvo
