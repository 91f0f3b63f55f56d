# Cross-build for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads flavour, which
# std::thread needs), linking the C++ runtime as DLLs. Qt for Windows is built with this file
# and Orvane's Qt programs chain-load it through Qt's own toolchain file, so that the program
# and the Qt DLLs share one C++ runtime. Self-contained: the Qt build keeps a copy of it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No Linux package may leak into a Windows build; Qt's install prefix is searched because
# Qt's toolchain file adds it to CMAKE_FIND_ROOT_PATH.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
