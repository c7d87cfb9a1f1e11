# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate on a copy of the translation file and fails when the copy
# then holds a text without a finished translation, or one that the
# sources no longer have. The file in the tree is left alone.
string(REPLACE "|" ";" OPTIES "${OPTIES}")
file(MAKE_DIRECTORY ${WERK})
get_filename_component(naam ${TS} NAME)
set(kopie ${WERK}/${naam})
file(COPY_FILE ${TS} ${kopie})
execute_process(COMMAND ${LUPDATE} ${OPTIES} ${BRON} -ts ${kopie} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
file(STRINGS ${kopie} open REGEX "type=\"(unfinished|vanished|obsolete)\"")
file(STRINGS ${kopie} bronnen REGEX "<source>")
list(LENGTH bronnen aantal)
if(open)
    # The sources of the open entries, to say which texts they are.
    file(READ ${kopie} inhoud)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\""
           gevallen "${inhoud}")
    set(lijst "")
    foreach(geval IN LISTS gevallen)
        string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" regel "${geval}")
        string(APPEND lijst "${regel}\n")
    endforeach()
    list(LENGTH open n)
    message(FATAL_ERROR "${naam}: ${n} of ${aantal} texts are not finished:\n${lijst}"
                        "Run the target wippel_lupdate and translate them (linguist ${TS}).")
endif()
message(STATUS "${naam}: all ${aantal} texts translated")
