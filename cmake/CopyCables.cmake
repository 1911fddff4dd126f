# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<cables> -DTARGET_DIR=<program folder>/cable -P CopyCables.cmake
# Copies every *.cbl of SOURCE_DIR into TARGET_DIR unless a file of that name exists.
file(MAKE_DIRECTORY "${TARGET_DIR}")
file(GLOB cables "${SOURCE_DIR}/*.cbl")
foreach(cable IN LISTS cables)
    get_filename_component(name "${cable}" NAME)
    if(NOT EXISTS "${TARGET_DIR}/${name}")
        file(COPY_FILE "${cable}" "${TARGET_DIR}/${name}")
    endif()
endforeach()
