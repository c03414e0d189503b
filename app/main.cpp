/*
 * Creates the Qt application, then runs the game that ZELVO_GAME selects and returns run's result
 * as the exit status.
 */
#include <QApplication>

#include "game/game.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    // Must exist before run builds any window, since Qt widgets need a live QApplication.
    QApplication app(argc, argv);
    return zelvo::run(zelvo::ZELVO_GAME());
}
