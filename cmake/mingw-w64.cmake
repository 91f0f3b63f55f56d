# Cross-build for 64-bit Windows with Debian's mingw-w64, for the Qt-free targets
# (ORVANE_QT_FREE_ONLY): the compiler settings of mingw-w64-shared.cmake, and
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-shared.cmake")
# programs carry their C++ runtime, so that they run (under Wine too) with no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
