# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<cables> -DTARGET_DIR=<program folder>/cable [-DHISTORY=<history.sha256>]
#       -P CopyCables.cmake
# Copies every *.cbl of SOURCE_DIR into TARGET_DIR unless a file of that name exists. An
# existing file is replaced only where its bytes are a version some release shipped under
# that name (HISTORY: "<sha256>  <name>" lines): the user never changed it, and a rebuilt
# portable program would otherwise keep old figures for good. Through a temporary file and a
# rename, so an interrupted build leaves the old copy or the new one.
cmake_minimum_required(VERSION 3.21)
file(MAKE_DIRECTORY "${TARGET_DIR}")
set(shipped_before "")
if(DEFINED HISTORY AND EXISTS "${HISTORY}")
    file(STRINGS "${HISTORY}" lines REGEX "^[0-9a-f]+  [^ ]+")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^([0-9a-f]+)  ([^ ]+).*$" "\\1 \\2" entry "${line}")
        list(APPEND shipped_before "${entry}")
    endforeach()
endif()
file(GLOB cables "${SOURCE_DIR}/*.cbl")
foreach(cable IN LISTS cables)
    get_filename_component(name "${cable}" NAME)
    set(target "${TARGET_DIR}/${name}")
    if(EXISTS "${target}")
        file(SHA256 "${target}" have)
        file(SHA256 "${cable}" want)
        if(have STREQUAL want OR NOT "${have} ${name}" IN_LIST shipped_before)
            continue()
        endif()
    endif()
    file(COPY_FILE "${cable}" "${target}.copying")
    file(RENAME "${target}.copying" "${target}")
endforeach()
