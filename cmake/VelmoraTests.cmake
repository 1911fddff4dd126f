# SPDX-License-Identifier: GPL-3.0-or-later
# One Qt Test executable per tst_*.cpp file of the calling folder, each a CTest test
# run on the offscreen platform, in a metric locale whatever the machine's (the window
# measures in feet where the locale is a US one): the environment's for Linux and for the
# C library, QLocale's default (testsupport/metriclocale.cpp) for Windows too; a test that
# needs another locale sets it itself.
function(velmora_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;DEPENDS" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    foreach(src IN LISTS test_sources)
        get_filename_component(name "${src}" NAME_WE)
        add_executable(${name} "${src}" "${PROJECT_SOURCE_DIR}/testsupport/metriclocale.cpp")
        target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
        target_compile_definitions(${name} PRIVATE
            VELMORA_QM_FILE="${PROJECT_BINARY_DIR}/english.qm"
            VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/testsupport")
        if(ARG_DEPENDS)
            add_dependencies(${name} ${ARG_DEPENDS})
        endif()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
    endforeach()
endfunction()
