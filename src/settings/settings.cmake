# Link lines of the settings: SimpleIni is header-only. The password store is the system's
# own: the Credential Manager (Advapi32) on Windows, QtKeychain elsewhere.
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
target_include_directories(orvane_core PRIVATE ${SIMPLEINI_INCLUDE_DIR})
if(WIN32)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/src/settings/KeychainCredentialStore.cpp
                              PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(orvane_core PRIVATE
                 ${PROJECT_SOURCE_DIR}/src/settings/win/CredentialManagerStore.cpp
                 ${PROJECT_SOURCE_DIR}/src/settings/win/CredentialManagerStore.h)
  target_link_libraries(orvane_core PRIVATE advapi32)
else()
  find_package(Qt6Keychain REQUIRED)
  target_link_libraries(orvane_core PRIVATE Qt6Keychain::Qt6Keychain)
endif()
