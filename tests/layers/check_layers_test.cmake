cmake_minimum_required(VERSION 3.25)
# Runs the layer check (CHECK) on small source trees under WORK, one per case: a table of
# folders with their floors and reach, one file with one include, and what the check must say.

# The floors of a tree shaped like ours: ui on 3, actors on 4, two screens on 5, and two
# rules folders on 2 that do not reach each other.
set(table "economy 2 economy
encounters 2 encounters
ui 3 ui economy encounters
actors 4 actors ui economy encounters
screens/shop 5 screens/shop actors ui economy encounters
screens/hub 5 screens/hub actors ui economy encounters
")

# name | folder of the including file | included header | expected: "pass" or a piece of the message
set(cases
    "a screen uses what lies below|screens/shop|ui/widget.h|pass"
    "a folder uses its own headers|actors|actors/puppet.h|pass"
    "a library's header is not ours|ui|SDL.h|pass"
    "a screen includes another screen|screens/shop|screens/hub/home_scene.h|another screen's header"
    "a lower layer includes a higher one|ui|actors/puppet.h|(layer 3) includes \"actors/puppet.h\" (layer 4)"
    "a rules folder includes one it does not link|economy|encounters/quest.h|src/economy/file.cpp includes \"encounters/quest.h\"")

set(failures "")
set(index 0)
foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 folder)
    list(GET fields 2 header)
    list(GET fields 3 expected)
    math(EXPR index "${index} + 1")
    set(root ${WORK}/case${index})
    file(REMOVE_RECURSE ${root})
    foreach(f economy encounters ui actors screens/shop screens/hub)
        file(MAKE_DIRECTORY ${root}/src/${f})
    endforeach()
    file(WRITE ${root}/src/${folder}/file.cpp "#include \"${header}\"\n")
    file(WRITE ${root}/layers.txt "${table}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${root}/layers.txt -DSOURCE_ROOT=${root}/src
                            -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expected STREQUAL "pass")
        if(NOT result EQUAL 0)
            string(APPEND failures "${name}: refused, but it is sound:\n${out}\n")
        endif()
    else()
        string(FIND "${out}" "${expected}" at)
        if(result EQUAL 0)
            string(APPEND failures "${name}: passed, but must be refused\n")
        elseif(at EQUAL -1)
            string(APPEND failures "${name}: refused without naming \"${expected}\":\n${out}\n")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
