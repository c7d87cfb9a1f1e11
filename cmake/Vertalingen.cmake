# SPDX-License-Identifier: GPL-3.0-or-later
# The translation files. Every text in src/ that goes through tr(),
# QCoreApplication::translate or a WIPPEL_ marker (taal/tekst.h) is a key
# of translations/wippel_en.ts.
#   wippel_lupdate            brings the file up to date with the sources
#                             (new texts come in unfinished, gone ones go)
#   wippel_vertaling_controle fails while a text has no finished English,
#                             or the file holds one the sources lost; the
#                             test taal_vertaling_volledig runs it
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(WIPPEL_LUPDATE_OPTIES
    -extensions cpp,h -locations none -silent
    -tr-function-alias QT_TRANSLATE_NOOP+=WIPPEL_NOOP,QT_TRANSLATE_NOOP+=WIPPEL_TR,QT_TRANSLATE_NOOP3+=WIPPEL_NOOP3)
set(WIPPEL_TS ${PROJECT_SOURCE_DIR}/translations/wippel_en.ts)

add_custom_target(wippel_lupdate
    COMMAND Qt6::lupdate ${WIPPEL_LUPDATE_OPTIES} -no-obsolete ${PROJECT_SOURCE_DIR}/src -ts ${WIPPEL_TS}
    COMMENT "Bringing translations/wippel_en.ts up to date with the sources"
    VERBATIM)

# The options travel to the script as one argument.
string(REPLACE ";" "|" wippel_lupdate_opties "${WIPPEL_LUPDATE_OPTIES}")
set(WIPPEL_VERTALING_CONTROLE
    ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DOPTIES=${wippel_lupdate_opties}
    -DBRON=${PROJECT_SOURCE_DIR}/src -DTS=${WIPPEL_TS} -DWERK=${PROJECT_BINARY_DIR}/vertaling_controle
    -P ${PROJECT_SOURCE_DIR}/cmake/VertalingControle.cmake)
add_custom_target(wippel_vertaling_controle COMMAND ${WIPPEL_VERTALING_CONTROLE} VERBATIM)
if(BUILD_TESTING)
    add_test(NAME taal_vertaling_volledig COMMAND ${WIPPEL_VERTALING_CONTROLE})
endif()
