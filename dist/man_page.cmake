# cmake -DPROGRAM=... -DVERSION=... -DOUT=... -P man_page.cmake
#
# Writes the manual page glyphwarden(1) from the program's own help: `--help` for the
# synopsis, the options and the keys, then `COMMAND --help` for every command that help
# lists, so the page says what the program says and cannot fall behind it.

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

function(help_of out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                            ${PROGRAM} ${ARGN} --help
                    RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        list(JOIN ARGN " " words)
        fail("glyphwarden ${words} --help exited ${code}: ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The text as troff sees it: backslashes escaped, and no line taken for a request.
function(troff_text out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(global)
string(REGEX MATCH "^usage: ([^\n]*)" usage "${global}")
set(synopsis "${CMAKE_MATCH_1}")
if(synopsis STREQUAL "")
    fail("--help starts with no usage line")
endif()

# The command names: the first word of each line under "Commands".
string(FIND "${global}" "\nCommands" commands_at)
if(commands_at LESS 0)
    fail("--help lists no commands")
endif()
string(SUBSTRING "${global}" 0 ${commands_at} overview)
string(SUBSTRING "${global}" ${commands_at} -1 command_list)
string(REGEX MATCHALL "\n  [a-z][a-z-]*" names "${command_list}")
set(commands "")
foreach(name ${names})
    string(STRIP "${name}" name)
    list(APPEND commands ${name})
endforeach()
list(REMOVE_DUPLICATES commands)

# The overview without its usage line, which the synopsis carries.
string(REGEX REPLACE "^usage: [^\n]*\n\n?" "" overview "${overview}")
troff_text(overview "${overview}")
troff_text(command_list "${command_list}")
string(REGEX REPLACE "^glyphwarden " "" synopsis "${synopsis}")
troff_text(synopsis_text "${synopsis}")

set(page ".TH GLYPHWARDEN 1 \"\" \"glyphwarden ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\nglyphwarden \\- a barcode RPG: the desktop game and its tools\n")
string(APPEND page ".SH SYNOPSIS\n.B glyphwarden\n${synopsis_text}\n")
string(APPEND page ".SH DESCRIPTION\n.nf\n${overview}.fi\n")
string(APPEND page ".SH COMMANDS\n.nf\n${command_list}.fi\n")
foreach(command ${commands})
    help_of(text ${command})
    troff_text(text "${text}")
    string(APPEND page ".SS ${command}\n.nf\n${text}.fi\n")
endforeach()
string(APPEND page ".SH FILES\n.TP\n.I $XDG_DATA_HOME/glyphwarden/save.db\n"
       "the saved game (default folder: ~/.local/share/glyphwarden/)\n"
       ".TP\n.I $XDG_CONFIG_HOME/glyphwarden/window.conf\n"
       "the window's size and full-screen choice (default folder: ~/.config/glyphwarden/)\n")
string(APPEND page ".SH EXIT STATUS\n0 on success, 1 when a change did not reach the saved game, "
       "2 on bad input (one line on standard error).\n")
file(WRITE ${OUT} "${page}")
