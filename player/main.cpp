/*
 * Passes the process arguments to player::Main and returns its result.
 */
#include "player/player.h"

int main(int argc, char** argv) {
    return player::Main(argc, argv);
}
