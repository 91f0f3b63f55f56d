# Link lines of the settings: SimpleIni is header-only; QtKeychain reaches the system's
# credential store.
find_package(Qt6Keychain REQUIRED)
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
target_include_directories(orvane_core PRIVATE ${SIMPLEINI_INCLUDE_DIR})
target_link_libraries(orvane_core PRIVATE Qt6Keychain::Qt6Keychain)
