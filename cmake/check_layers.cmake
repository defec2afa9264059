cmake_minimum_required(VERSION 3.25)
# Fails when a file includes a header of a folder its library may not use, of a folder on a
# higher layer, or of another screen.
# TABLE: lines "FOLDER LAYER REACHABLE..."; SOURCE_ROOT: src/; STAMP: touched when all is well
# (optional, for a check run on its own).
file(STRINGS ${TABLE} rows)
set(folders "")
foreach(row ${rows})
    string(REPLACE " " ";" fields "${row}")
    list(POP_FRONT fields folder layer)
    list(APPEND folders ${folder})
    set(layer_${folder} ${layer})
    set(reach_${folder} ${fields})
endforeach()

set(violations "")
foreach(folder ${folders})
    string(REPLACE "/" "_" key ${folder})
    file(GLOB files ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h)
    foreach(path ${files})
        file(STRINGS ${path} includes REGEX "^#include \"[^\"]+\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            get_filename_component(header_folder ${header} DIRECTORY)
            if(NOT header_folder IN_LIST folders)
                continue()  # not one of ours (a library's header, or a test's)
            endif()
            if(folder MATCHES "^screens/" AND header_folder MATCHES "^screens/"
               AND NOT header_folder STREQUAL folder)
                file(RELATIVE_PATH shown ${SOURCE_ROOT} ${path})
                string(APPEND violations "  src/${shown} includes \"${header}\", another screen's "
                                         "header (leave for it through ui/screen_navigation.h)\n")
            elseif(layer_${header_folder} GREATER layer_${folder})
                file(RELATIVE_PATH shown ${SOURCE_ROOT} ${path})
                string(APPEND violations "  src/${shown} (layer ${layer_${folder}}) includes "
                                         "\"${header}\" (layer ${layer_${header_folder}})\n")
            elseif(NOT header_folder IN_LIST reach_${folder})
                file(RELATIVE_PATH shown ${SOURCE_ROOT} ${path})
                string(APPEND violations "  src/${shown} includes \"${header}\"\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "These includes reach a layer their folder may not use "
                        "(see the layer table in the README):\n${violations}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
