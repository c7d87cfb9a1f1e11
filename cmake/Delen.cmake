# SPDX-License-Identifier: GPL-3.0-or-later
# wippel_deel(<library>): the library's headers are found as "<folder>/x.h",
# <folder> being the folder that calls this, through an include root that
# holds that folder alone; so a part finds the headers of the parts it
# links and of no others.
#
# Checks of the link graph at configure time, each failing the configure
# when one of the libraries links a forbidden part, directly or through
# another library it links:
# wippel_zonder_qt(<library>...): Qt.
# wippel_zonder_spel(<library>...): the game's own parts.
# wippel_zonder_venster(<library>...): the window or the dialogs; a library
# that reaches itself again, round a cycle, fails too.
function(wippel_deel bibliotheek)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME map)
    set(wortel ${PROJECT_BINARY_DIR}/delen/${map})
    file(MAKE_DIRECTORY ${wortel})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${wortel}/${map} SYMBOLIC)
    target_include_directories(${bibliotheek} PUBLIC ${wortel})
endfunction()

function(wippel_gelinkt doel patroon uitkomst)
    set(te_doen ${doel})
    set(gezien "")
    while(te_doen)
        list(POP_FRONT te_doen huidig)
        # The library itself counts only when a link leads back to it.
        if(gezien AND huidig MATCHES "${patroon}")
            set(${uitkomst} ${huidig} PARENT_SCOPE)
            return()
        endif()
        if(huidig IN_LIST gezien)
            continue()
        endif()
        list(APPEND gezien ${huidig})
        if(TARGET ${huidig})
            get_target_property(soort ${huidig} TYPE)
            if(NOT soort STREQUAL "INTERFACE_LIBRARY")
                get_target_property(gelinkt ${huidig} LINK_LIBRARIES)
                if(gelinkt)
                    list(APPEND te_doen ${gelinkt})
                endif()
            endif()
            get_target_property(koppelvlak ${huidig} INTERFACE_LINK_LIBRARIES)
            if(koppelvlak)
                list(APPEND te_doen ${koppelvlak})
            endif()
        endif()
    endwhile()
    set(${uitkomst} "" PARENT_SCOPE)
endfunction()

function(wippel_niet_op patroon reden)
    foreach(doel ${ARGN})
        wippel_gelinkt(${doel} "${patroon}" gevonden)
        if(gevonden)
            message(FATAL_ERROR "${doel} links ${gevonden}, but it ${reden}")
        endif()
    endforeach()
endfunction()

function(wippel_zonder_qt)
    wippel_niet_op("^Qt6?::" "must stay plain C++" ${ARGN})
endfunction()

function(wippel_zonder_spel)
    wippel_niet_op("^wippel_(core|players|storage|sound|hostess)$" "must know no game" ${ARGN})
endfunction()

function(wippel_zonder_venster)
    wippel_niet_op("^wippel_(ui|dialogs)$" "must stay below the window and its dialogs" ${ARGN})
endfunction()
