# What an installation of Orvane holds, and the packages CPack makes of it: a Debian package
# for Debian 12 and a portable .tar.gz of the same tree; for Windows a portable .zip and a
# per-user installer of one folder. Only the program and the files that make it a desktop
# application are installed; tests, benchmarks and the simulated client are not.
include(GNUInstallDirs)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

# Folders in the packages are rwxr-xr-x whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsLayout.cmake)
else()
  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  install(FILES ${packaging_dir}/${ORVANE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${packaging_dir}/${ORVANE_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${packaging_dir}/icons/orvane.svg
          DESTINATION ${icon_theme}/scalable/apps RENAME ${ORVANE_APP_ID}.svg)
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${packaging_dir}/icons/${size}x${size}/orvane.png
            DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${ORVANE_APP_ID}.png)
  endforeach()

  # The manual page and the Debian changelog go in compressed, without a time stamp in the
  # gzip header, so that two builds give the same package.
  find_program(ORVANE_GZIP gzip REQUIRED)
  set(compressed)
  foreach(pair IN ITEMS "orvane.1|orvane.1.gz" "changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${target}
                       COMMAND ${ORVANE_GZIP} -9nc ${packaging_dir}/${source}
                               > ${PROJECT_BINARY_DIR}/packaging/${target}
                       DEPENDS ${packaging_dir}/${source} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${target})
  endforeach()
  add_custom_target(orvane_packaging_docs ALL DEPENDS ${compressed})
  add_dependencies(orvane orvane_packaging_docs)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/orvane.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging_dir}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvane)
endif()

set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <maintainers@orvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "run four Psiphon clients side by side behind two local relay ports")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ORVANE_WEBSITE_URL})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/dist)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  # The zip is named as it always was; the installer's name is set per generator.
  set(CPACK_PACKAGE_FILE_NAME orvane-${PROJECT_VERSION}-windows-x64)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackWindows.cmake)
  configure_file(${packaging_dir}/windows/CPackWindows.cmake.in ${CPACK_PROJECT_CONFIG_FILE}
                 @ONLY)
  # The installer's script is the project's own (per user, no administrator rights).
  list(PREPEND CPACK_MODULE_PATH ${packaging_dir}/windows)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvane)
  set(CPACK_NSIS_PACKAGE_NAME "Orvane XE")
  set(CPACK_NSIS_DISPLAY_NAME "Orvane XE")
  set(CPACK_NSIS_MUI_ICON ${packaging_dir}/windows/orvane.ico)
  set(CPACK_NSIS_MUI_UNIICON ${packaging_dir}/windows/orvane.ico)
  # The installer's licence page.
  set(CPACK_RESOURCE_FILE_LICENSE ${packaging_dir}/windows/LICENSE.txt)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvane starts four copies of the Psiphon console client, each from its own
folder with its own configuration file, and shows whether each one is
disconnected, connecting or connected. Two local relay ports, 1997 and 1998,
forward every connection to the HTTP proxy of a connected client and move to
another client when theirs falls back to connecting.
.
The Psiphon client itself is not part of this package.")
# The libraries the program links are found by dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Web addresses open with xdg-open; the password is kept in the desktop's Secret Service; the
# window's fonts fall back to Liberation Sans and Liberation Mono where the Windows ones are
# missing, and to Noto for the Persian, Arabic and Chinese translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, gnome-keyring | kwalletmanager, fonts-liberation2, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
