# The counting game: its sources under counting/ are gathered by the pack call; its sessions here.
# list(APPEND SHAPES_COUNTING_SESSIONS counting)
