# SPDX-License-Identifier: GPL-3.0-or-later
# A user's changed lmr-400.cbl survives the copy; the other shipped file is added.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/shipped/lmr-400.cbl" "name=LMR-400\n")
file(WRITE "${WORK_DIR}/shipped/h-155.cbl" "name=H-155\n")
file(WRITE "${WORK_DIR}/cable/lmr-400.cbl" "name=LMR-400 (mine)\n")
foreach(round 1 2)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${WORK_DIR}/shipped
                            -DTARGET_DIR=${WORK_DIR}/cable -P "${SCRIPT}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "copy failed: ${rc}")
    endif()
endforeach()
file(READ "${WORK_DIR}/cable/lmr-400.cbl" mine)
if(NOT mine STREQUAL "name=LMR-400 (mine)\n")
    message(FATAL_ERROR "the user's file was replaced: ${mine}")
endif()
file(READ "${WORK_DIR}/cable/h-155.cbl" added)
if(NOT added STREQUAL "name=H-155\n")
    message(FATAL_ERROR "the shipped file was not added")
endif()
message(STATUS "1 passed, 0 failed")
