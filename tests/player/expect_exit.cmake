# Runs the player binary and checks its exit code exactly:
#   cmake -DPLAYER=<binary> -DEXPECTED=<code> [-DSESSION=<file>] [-DCONTENT=<dir>] [-DAPP_CONFIG=<file>]
#         [-DSCREEN=WxH]
#         -P expect_exit.cmake
set(args)
if(DEFINED SESSION)
  list(APPEND args --session ${SESSION})
endif()
if(DEFINED CONTENT)
  list(APPEND args --content ${CONTENT})
endif()
if(DEFINED APP_CONFIG)
  list(APPEND args --app-config ${APP_CONFIG})
endif()
if(DEFINED SCREEN)
  list(APPEND args --screen ${SCREEN})
endif()
execute_process(COMMAND ${PLAYER} ${args} RESULT_VARIABLE code)
if(NOT code STREQUAL EXPECTED)
  message(FATAL_ERROR "tamblin-player ${args} exited with '${code}', expected ${EXPECTED}")
endif()
