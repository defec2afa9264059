# Every source folder is one static library made of the .cpp files directly in it, so adding
# a file never means editing a build script. A library names the libraries below it; the
# layer check (cmake/check_layers.cmake) then fails the build when a file in the folder
# includes a header of a folder its library does not reach.
function(gw_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(TARGET ${name} PROPERTY GW_FOLDER ${folder})
    set_property(TARGET ${name} PROPERTY GW_LAYER_DEPS ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY GW_LIBRARIES ${name})
endfunction()

# The folders a library may include from: its own and those of every library it reaches.
function(gw_reachable_folders name out)
    set(result "")
    set(pending ${name})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_property(folder TARGET ${current} PROPERTY GW_FOLDER)
        if(folder)
            list(APPEND result ${folder})
            get_property(deps TARGET ${current} PROPERTY GW_LAYER_DEPS)
            list(APPEND pending ${deps})
        endif()
    endwhile()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# The floors, from the ground up (the layer table in the README and the architecture notes).
# Every source folder stands on one; screens/<screen>/ folders all stand on "screens". An
# include may reach down or along a floor, never up.
set(GW_FOLDER_LAYERS
    platform/engine 0 platform/store 0 content 0
    platform/host 1 state 1
    economy 2 encounters 2 battle 2
    ui 3
    effects 4 actors 4
    screens 5
    platform/headless 6 platform/desktop 6 platform/web 6
    app 7)

# The floor of `folder`, or an error when the table above does not name it.
function(gw_folder_layer folder out)
    set(key ${folder})
    if(folder MATCHES "^screens/")
        set(key screens)
    endif()
    list(FIND GW_FOLDER_LAYERS ${key} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "src/${folder} stands on no layer: add it to GW_FOLDER_LAYERS "
                            "in cmake/GlyphwardenTargets.cmake")
    endif()
    math(EXPR at "${at} + 1")
    list(GET GW_FOLDER_LAYERS ${at} layer)
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Writes the layer table (one line per library: its folder, its floor, then the folders it
# may use) and adds a target every library waits for, which runs the check whenever a source
# changes.
function(gw_layer_check)
    get_property(libraries GLOBAL PROPERTY GW_LIBRARIES)
    set(table "")
    set(all_sources "")
    foreach(library ${libraries})
        get_property(folder TARGET ${library} PROPERTY GW_FOLDER)
        gw_reachable_folders(${library} reachable)
        # A screen reaches no other screen: they move between each other through the
        # navigation registry, so linking one would bring back the cycle it replaced.
        if(folder MATCHES "^screens/")
            foreach(other ${reachable})
                if(other MATCHES "^screens/" AND NOT other STREQUAL folder)
                    message(FATAL_ERROR "${library} (src/${folder}) links the screen src/${other}; "
                                        "screens move through ui/screen_navigation.h instead")
                endif()
            endforeach()
        endif()
        gw_folder_layer(${folder} layer)
        # Linking reaches down or along a floor, never up.
        foreach(other ${reachable})
            gw_folder_layer(${other} other_layer)
            if(other_layer GREATER layer)
                message(FATAL_ERROR "${library} (src/${folder}, layer ${layer}) links src/${other} "
                                    "(layer ${other_layer}), a higher layer")
            endif()
        endforeach()
        list(JOIN reachable " " reachable_text)
        string(APPEND table "${folder} ${layer} ${reachable_text}\n")
        file(GLOB folder_sources CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND all_sources ${folder_sources})
    endforeach()
    set(table_file ${PROJECT_BINARY_DIR}/layers.txt)
    file(WRITE ${table_file} "${table}")
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table_file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        DEPENDS ${all_sources} ${table_file} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        COMMENT "Checking that every folder includes only the layers below it"
        VERBATIM)
    add_custom_target(layer_check DEPENDS ${stamp})
    foreach(library ${libraries})
        add_dependencies(${library} layer_check)
    endforeach()
endfunction()

# One test binary per test folder; CTest sees every GoogleTest case on its own. COST puts a
# binary's cases before those of binaries without one when tests run in parallel on a tree
# that has not recorded their times yet (a fresh checkout): long ones started last would be
# the run's tail.
function(gw_test name)
    cmake_parse_arguments(ARG "" "COST" "DEPS" ${ARGN})
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        message(STATUS "${name}: no test sources yet")
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        GW_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}"
        GW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gw_test_precompiled_header(${name} ${ARG_DEPS})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "GW_ASSETS=${PROJECT_BINARY_DIR}/assets" COST ${ARG_COST})
endfunction()

# GoogleTest and the standard headers most tests include take about half of an average test
# file's compile time, so they are compiled once per build into a precompiled header that
# every test binary reuses. SDL's flags define macros the C library's headers look at, so the
# tests that reach SDL share a second header made with those flags (GCC refuses a header made
# with other macros, and -Winvalid-pch makes that an error rather than a silent slowdown).
set(GW_TEST_PCH_HEADERS <gtest/gtest.h> <algorithm> <chrono> <filesystem> <functional>)

function(gw_test_pch_owners)
    set(source ${PROJECT_BINARY_DIR}/tests/pch_owner.cpp)
    file(WRITE ${source} "// Only the owner of the tests' precompiled header.\n")
    foreach(owner gw_test_pch gw_test_pch_sdl)
        add_library(${owner} OBJECT ${source})
        target_link_libraries(${owner} PRIVATE GTest::gtest)
        target_precompile_headers(${owner} PRIVATE ${GW_TEST_PCH_HEADERS})
    endforeach()
    target_link_libraries(gw_test_pch_sdl PRIVATE gw_desktop)
endfunction()

function(gw_test_precompiled_header name)
    set(owner gw_test_pch)
    foreach(dep ${ARGN})
        gw_reachable_folders(${dep} folders)
        if(dep MATCHES "^SDL2::" OR "platform/desktop" IN_LIST folders)
            set(owner gw_test_pch_sdl)
        endif()
    endforeach()
    target_precompile_headers(${name} REUSE_FROM ${owner})
endfunction()
