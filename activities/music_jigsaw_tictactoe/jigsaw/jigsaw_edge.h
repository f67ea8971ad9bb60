#pragma once
// The connector index of each side of a cut piece: 0 straight, k > 0 connector mask k - 1,
// k < 0 its hollow -k - 1. Touching sides carry opposite indices. The two counters that pick
// the next connector shape along each axis only ever grow; they belong to the run (one pair per
// world), so each board goes on with the shapes where the last one stopped.
namespace Tamblin::Activities::Jigsaw {

class JigsawEdge {
public:
    int TopEdgeSelfCorrectIndex = 0;
    int LeftEdgeSelfCorrectIndex = 0;
    int RightEdgeSelfCorrectIndex = 0;
    int BottomEdgeSelfCorrectIndex = 0;

    // The current world's counters.
    static int& VerticalIndexCounter();
    static int& HorizontalIndexCounter();
};

}  // namespace Tamblin::Activities::Jigsaw
