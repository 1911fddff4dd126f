# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=<lupdate> -DCATALOGUE=english.ts -DSOURCES=<list file> -DCOPY=<scratch.ts> -P CheckCatalogue.cmake
# Fails when a text of the sources has no English in the catalogue.
file(COPY_FILE "${CATALOGUE}" "${COPY}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none "@${SOURCES}" -ts "${COPY}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}${err}")
endif()
file(STRINGS "${COPY}" lines)
set(missing "")
set(source "")
foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>" OR line MATCHES "<source>(.*)")
        set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"unfinished\"")
        string(APPEND missing "  ${source}\n")
    endif()
endforeach()
if(NOT missing STREQUAL "")
    message(FATAL_ERROR "Texts without English in translations/english.ts:\n${missing}")
endif()
