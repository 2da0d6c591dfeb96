# Checks each translation against the sources: lupdate brings a copy of the .ts up to date and
# marks a text of the sources without translation "unfinished" and a translation whose text left
# the sources "vanished" (or "obsolete"). A vanished text fails the check in every language, an
# unfinished one in the languages named complete (COMPLETE, codes); the check names the texts.
#
# cmake -DLUPDATE=lupdate -DSOURCES_LIST=file -DWORK=dir -DTS_DIR=dir "-DLUPDATE_OPTIONS=..." "-DCOMPLETE=uk;..."
#       -P checkts.cmake

cmake_policy(SET CMP0057 NEW)
file(MAKE_DIRECTORY "${WORK}")
file(GLOB ts_files "${TS_DIR}/tovira_*.ts")
separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
set(failed FALSE)
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    string(REGEX REPLACE "^tovira_(.*)\\.ts$" "\\1" code "${name}")
    set(refused "vanished|obsolete")
    if(code IN_LIST COMPLETE)
        set(refused "unfinished|${refused}")
    endif()
    set(copy "${WORK}/${name}")
    configure_file("${ts}" "${copy}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" -silent ${options} "@${SOURCES_LIST}" -ts "${copy}"
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "lupdate failed on ${name}: ${errors}")
        set(failed TRUE)
        continue()
    endif()
    file(READ "${copy}" content)
    # One list item per message; the texts' own semicolons and brackets must not split it.
    string(REPLACE ";" "&#59;" content "${content}")
    string(REPLACE "[" "&#91;" content "${content}")
    string(REPLACE "]" "&#93;" content "${content}")
    string(REPLACE "<message" ";<message" messages "${content}")
    foreach(message IN LISTS messages)
        if(message MATCHES "<translation[^>]* type=\"(${refused})\"")
            set(kind "${CMAKE_MATCH_1}")
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            message(SEND_ERROR "${name}: ${kind}: ${CMAKE_MATCH_1}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "The translations do not match the sources: bring them up to date with the target "
                        "update_translations and translate what it marks unfinished.")
endif()
