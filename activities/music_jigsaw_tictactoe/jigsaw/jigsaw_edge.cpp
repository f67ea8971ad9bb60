/*
 * Keeps the two connector counters in a world system and hands them out by reference, so a
 * caller's increment is what the next board of that world starts from.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_edge.h"

#include "engine/loop/world.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
struct JigsawEdgeCounters {
    explicit JigsawEdgeCounters(engine::World&) {}
    int vertical = 0;
    int horizontal = 0;
};
}  // namespace

int& JigsawEdge::VerticalIndexCounter() {
    return engine::World::Current().GetSystem<JigsawEdgeCounters>().vertical;
}

int& JigsawEdge::HorizontalIndexCounter() {
    return engine::World::Current().GetSystem<JigsawEdgeCounters>().horizontal;
}

}  // namespace Tamblin::Activities::Jigsaw
