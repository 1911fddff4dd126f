# SPDX-License-Identifier: GPL-3.0-or-later
# A user's changed lmr-400.cbl survives the copy; an unchanged copy of an older shipped
# rg-58.cbl is brought up to date; the other shipped file is added.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/shipped/lmr-400.cbl" "name=LMR-400\n")
file(WRITE "${WORK_DIR}/shipped/h-155.cbl" "name=H-155\n")
file(WRITE "${WORK_DIR}/shipped/rg-58.cbl" "name=RG-58\nk1=2\n")
file(WRITE "${WORK_DIR}/cable/lmr-400.cbl" "name=LMR-400 (mine)\n")
file(WRITE "${WORK_DIR}/cable/rg-58.cbl" "name=RG-58\nk1=1\n")
file(SHA256 "${WORK_DIR}/cable/rg-58.cbl" old)
file(WRITE "${WORK_DIR}/old-lmr-400.cbl" "name=LMR-400\nk1=1\n")
file(SHA256 "${WORK_DIR}/old-lmr-400.cbl" oldLmr)
# The history names the old RG-58 under its own name, and no version the user's LMR-400 is.
file(WRITE "${WORK_DIR}/history.sha256"
     "# comment\n${old}  rg-58.cbl  no-manifest\n${old}  lmr-400.cbl\n${oldLmr}  lmr-400.cbl\n")
foreach(round 1 2)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${WORK_DIR}/shipped
                            -DTARGET_DIR=${WORK_DIR}/cable -DHISTORY=${WORK_DIR}/history.sha256 -P "${SCRIPT}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "copy failed: ${rc}")
    endif()
endforeach()
function(expect file text why)
    file(READ "${WORK_DIR}/cable/${file}" have)
    if(NOT have STREQUAL text)
        message(FATAL_ERROR "${why}: ${file} holds ${have}")
    endif()
endfunction()
expect(lmr-400.cbl "name=LMR-400 (mine)\n" "the user's file was replaced")
expect(h-155.cbl "name=H-155\n" "the shipped file was not added")
expect(rg-58.cbl "name=RG-58\nk1=2\n" "the unchanged old copy was not updated")
file(GLOB left "${WORK_DIR}/cable/*.copying")
if(left)
    message(FATAL_ERROR "temporary files left: ${left}")
endif()
message(STATUS "1 passed, 0 failed")
