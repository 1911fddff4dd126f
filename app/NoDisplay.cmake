# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window with no display: one line on standard error, exit code 1, no abort.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        "${PROGRAM}"
                RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 30)
if(NOT code EQUAL 1)
    message(FATAL_ERROR "exit ${code}, expected 1: ${err}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "^velmora: no display: ")
    message(FATAL_ERROR "expected one line, got: ${err}")
endif()
