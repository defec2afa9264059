# cmake -DBUILD_DIR=... -DBUILT_PROGRAM=... -DSCRIPT=... -P install_test.cmake
#
# Installs the build into a fresh prefix outside the build tree (so nothing can be found by
# looking upwards from the program), checks every installed file, validates the desktop entry
# and the AppStream metadata, and plays a script with the installed program and no --assets:
# its screenshot must equal the one the program in the build tree takes of the same title.

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT code EQUAL 0)
        list(JOIN ARGN " " line)
        fail("${line} exited ${code}:\n${out}")
    endif()
endfunction()

set(temp $ENV{TMPDIR})
if(NOT temp)
    set(temp /tmp)
endif()
string(RANDOM LENGTH 10 suffix)
set(prefix ${temp}/gw-install-${suffix})
set(work ${temp}/gw-install-${suffix}-run)
file(MAKE_DIRECTORY ${work}/installed ${work}/built)

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(app_id com.pebbleloomgames.glyphwarden)
foreach(file bin/glyphwarden share/glyphwarden/assets/manifest.txt
             share/glyphwarden/assets/title.png share/applications/${app_id}.desktop
             share/metainfo/${app_id}.metainfo.xml share/icons/hicolor/256x256/apps/${app_id}.png
             share/man/man1/glyphwarden.1)
    if(NOT EXISTS ${prefix}/${file})
        fail("not installed: ${file}")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(XMLLINT xmllint)
if(DESKTOP_FILE_VALIDATE)
    run(${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/${app_id}.desktop)
else()
    message(WARNING "desktop-file-validate not found: the desktop entry is not validated")
endif()
if(APPSTREAMCLI)
    run(${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/${app_id}.metainfo.xml)
elseif(XMLLINT)
    run(${XMLLINT} --noout ${prefix}/share/metainfo/${app_id}.metainfo.xml)
else()
    message(WARNING "neither appstreamcli nor xmllint found: the metadata is not validated")
endif()

# The manual page is the program's help: every command it lists has its section, and troff
# reads the page without a warning.
execute_process(COMMAND ${BUILT_PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    fail("--help exited ${code}")
endif()
file(READ ${prefix}/share/man/man1/glyphwarden.1 page)
string(FIND "${help}" "\nCommands" commands_at)
string(SUBSTRING "${help}" ${commands_at} -1 command_list)
string(REGEX MATCHALL "\n  [a-z][a-z-]*" names "${command_list}")
if(NOT names)
    fail("--help lists no commands")
endif()
foreach(name ${names})
    string(STRIP "${name}" name)
    string(FIND "${page}" "\n.SS ${name}\n" at)
    if(at LESS 0)
        fail("the manual page has no section for '${name}'")
    endif()
endforeach()
foreach(words "Ctrl+Q" "F11" "window.conf")
    string(FIND "${page}" "${words}" at)
    if(at LESS 0)
        fail("the manual page does not mention ${words}")
    endif()
endforeach()
find_program(GROFF groff)
if(GROFF)
    execute_process(COMMAND ${GROFF} -man -ww -z ${prefix}/share/man/man1/glyphwarden.1
                    RESULT_VARIABLE code ERROR_VARIABLE warnings)
    if(NOT code EQUAL 0 OR NOT warnings STREQUAL "")
        fail("troff does not read the manual page cleanly (${code}):\n${warnings}")
    endif()
else()
    message(WARNING "groff not found: the manual page is not checked by troff")
endif()

# The desktop entry's command is the installed program once the prefix's bin/ is on the path.
file(STRINGS ${prefix}/share/applications/${app_id}.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${prefix}/bin:$ENV{PATH}" ${exec_program}
                        --version
                RESULT_VARIABLE code OUTPUT_VARIABLE version)
if(NOT code EQUAL 0 OR NOT version MATCHES "^glyphwarden ")
    fail("the desktop entry's '${exec}' does not start the installed program: ${version}")
endif()

# Same clock, fresh saves, no window or sound card, no folder given by the environment.
set(play ${CMAKE_COMMAND} -E env --unset=GW_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
set(options --headless --script ${SCRIPT} --save save.db --clock 1767225600 --lang en)
foreach(copy installed built)
    if(copy STREQUAL installed)
        set(program ${prefix}/bin/glyphwarden)
    else()
        set(program ${BUILT_PROGRAM})
    endif()
    execute_process(COMMAND ${play} ${program} ${options} WORKING_DIRECTORY ${work}/${copy}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        fail("the ${copy} program exited ${code}: ${err}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/installed/title.png
                        ${work}/built/title.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    fail("the installed program drew another title than the built one (left in ${work})")
endif()

file(REMOVE_RECURSE ${prefix} ${work})
