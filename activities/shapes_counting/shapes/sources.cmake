# The shapes game: its sources under shapes/ are gathered by the pack call; its sessions here.
list(APPEND SHAPES_COUNTING_SESSIONS shapes)
