# The counting game: its sources under counting/ are gathered by the pack call; its sessions here.
# Minigame 2 reports its screen views to the app's analytics.
list(APPEND SHAPES_COUNTING_LINKS app)
list(APPEND SHAPES_COUNTING_SESSIONS counting)
