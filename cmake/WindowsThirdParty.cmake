# THIRD-PARTY, beside orvane.exe in the zip and the installation: what of others' code Orvane
# for Windows ships, each with its licence texts. The texts are the ones of the Debian packages
# the code was built from (their copyright files and /usr/share/common-licenses), copied as
# they are; README.txt says which file holds what, and how Qt was built.
#
# scripts/build-windows passes how it built Qt: ORVANE_QT_SOURCE_VERSION (Debian's qt6-base
# source version), ORVANE_QT_CONFIGURE_OPTIONS and ORVANE_QT_PATCHES_FILE (the patches applied).
foreach(variable IN ITEMS ORVANE_QT_SOURCE_VERSION ORVANE_QT_CONFIGURE_OPTIONS ORVANE_QT_PATCHES_FILE)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set: Orvane for Windows is built by scripts/build-windows")
  endif()
endforeach()

set(third_party_dir ${PROJECT_BINARY_DIR}/packaging/THIRD-PARTY)
file(MAKE_DIRECTORY ${third_party_dir})

# The source version of the Debian package that installed <package>.
function(orvane_debian_source_version package out)
  execute_process(COMMAND dpkg-query -W "-f=\${source:Version}" ${package}
                  OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} ${version} PARENT_SCOPE)
endfunction()
orvane_debian_source_version(gcc-mingw-w64-x86-64-posix-runtime ORVANE_GCC_SOURCE_VERSION)
orvane_debian_source_version(mingw-w64-x86-64-dev ORVANE_MINGW_SOURCE_VERSION)
orvane_debian_source_version(libpsl-dev ORVANE_LIBPSL_SOURCE_VERSION)
orvane_debian_source_version(publicsuffix ORVANE_PUBLICSUFFIX_SOURCE_VERSION)
orvane_debian_source_version(libasio-dev ORVANE_ASIO_SOURCE_VERSION)
orvane_debian_source_version(rapidjson-dev ORVANE_RAPIDJSON_SOURCE_VERSION)
orvane_debian_source_version(libsimpleini-dev ORVANE_SIMPLEINI_SOURCE_VERSION)

string(REGEX MATCH "^[0-9.]+" ORVANE_QT_VERSION "${ORVANE_QT_SOURCE_VERSION}")
set(ORVANE_GCC_VERSION ${CMAKE_CXX_COMPILER_VERSION})
file(STRINGS ${ORVANE_QT_PATCHES_FILE} qt_patches)
list(JOIN qt_patches "\n     " ORVANE_QT_PATCHES)
string(REPLACE " -" "\n     -" ORVANE_QT_CONFIGURE_LINES "${ORVANE_QT_CONFIGURE_OPTIONS}")

# Licence texts, copied unchanged.
set(copies
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
    "/usr/share/common-licenses/GPL-3|GPL-3.txt"
    "/usr/share/common-licenses/MPL-2.0|MPL-2.0.txt"
    "/usr/share/doc/libqt6core6/copyright|Qt-copyright.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright|GCC-copyright.txt"
    "/usr/share/doc/mingw-w64-common/copyright|mingw-w64-copyright.txt"
    "/usr/share/doc/libpsl-dev/copyright|libpsl-copyright.txt"
    "/usr/share/doc/publicsuffix/copyright|publicsuffix-copyright.txt"
    "/usr/share/doc/libasio-dev/copyright|Asio-copyright.txt"
    "/usr/share/doc/rapidjson-dev/copyright|RapidJSON-copyright.txt"
    "/usr/share/doc/libsimpleini-dev/copyright|SimpleIni-copyright.txt")
set(third_party_files ${third_party_dir}/README.txt)
foreach(pair IN LISTS copies)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  configure_file(${source} ${third_party_dir}/${target} COPYONLY)
  list(APPEND third_party_files ${third_party_dir}/${target})
endforeach()

# The GCC Runtime Library Exception on its own, cut out of GCC's copyright file word for word.
file(READ /usr/share/doc/gcc-mingw-w64-base/copyright gcc_copyright)
string(FIND "${gcc_copyright}" "GCC RUNTIME LIBRARY EXCEPTION" exception_begin)
set(exception_last_words "requirements of the license of GCC.")
string(FIND "${gcc_copyright}" "${exception_last_words}" exception_end)
if(exception_begin EQUAL -1 OR exception_end LESS exception_begin)
  message(FATAL_ERROR "No GCC Runtime Library Exception in /usr/share/doc/gcc-mingw-w64-base/copyright")
endif()
string(LENGTH "${exception_last_words}" last_words_length)
math(EXPR exception_length "${exception_end} + ${last_words_length} - ${exception_begin}")
string(SUBSTRING "${gcc_copyright}" ${exception_begin} ${exception_length} exception_text)
file(WRITE ${third_party_dir}/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "${exception_text}\n")
list(APPEND third_party_files ${third_party_dir}/GCC-RUNTIME-LIBRARY-EXCEPTION.txt)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY.txt.in
               ${third_party_dir}/README.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES ${third_party_files} DESTINATION THIRD-PARTY)
