# SPDX-License-Identifier: GPL-3.0-or-later
# The version of the CMake project is the one version of the game: the
# newest release of the AppStream data, the newest heading of Whatsnew.txt
# and the newest entry of the package's changelog must carry it too.
# Usage: cmake -DVERSIE=<version> -DBRON=<source folder> -P versies.cmake

set(fouten "")

file(READ ${BRON}/data/nl.wippel.wippel.metainfo.xml.in metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSIE)
    list(APPEND fouten "de nieuwste release in de AppStream-gegevens is '${CMAKE_MATCH_1}'")
endif()

file(STRINGS ${BRON}/help/Whatsnew.txt koppen REGEX "^Versie ")
list(GET koppen 0 kop)
string(REGEX MATCH "^Versie ([^ ]*)" _ "${kop}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSIE)
    list(APPEND fouten "de nieuwste kop in Whatsnew.txt is '${kop}'")
endif()

# A native package: its version is the game's version.
file(STRINGS ${BRON}/debian/changelog eerste LIMIT_COUNT 1)
string(REGEX MATCH "^wippel \\(([^)]*)\\)" _ "${eerste}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSIE)
    list(APPEND fouten "de nieuwste versie in debian/changelog is '${CMAKE_MATCH_1}'")
endif()

if(fouten)
    list(JOIN fouten "\n  " tekst)
    message(FATAL_ERROR "De versie van het project is ${VERSIE}, maar\n  ${tekst}")
endif()
message(STATUS "Overal versie ${VERSIE}")
