# The one folder of Orvane for Windows, the same in the zip and in the installer: orvane.exe at
# the top with the DLLs it imports (Qt's and the mingw-w64 C++ runtime's) beside it, Qt's
# windows platform and native style in their plugin folders, Resources\Psiphon1..4 with a note
# each on what goes there, README.txt, LICENSE.txt and THIRD-PARTY with the licences of the
# libraries of others it ships.
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)

install(TARGETS orvane RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# Where the imported DLLs are: Qt's bin folder, the compiler's own folder (libstdc++, libgcc)
# and the mingw-w64 folders (libwinpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc_file OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(compiler_lib_dir ${libgcc_file} DIRECTORY)
set(dll_dirs "$<TARGET_FILE_DIR:Qt6::Core>" ${compiler_lib_dir})
foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
  list(APPEND dll_dirs ${root}/bin ${root}/lib)
endforeach()

# The DLLs that the program and the two plugins import, read from their import tables with the
# cross objdump; then everything but the notes is stripped, as a release is shipped.
install(CODE "
  set(orvane_exe \"$<TARGET_FILE:orvane>\")
  set(orvane_modules \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>;$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
  set(orvane_dll_dirs \"${dll_dirs}\")
  set(orvane_objdump \"${CMAKE_OBJDUMP}\")
  set(orvane_strip \"${CMAKE_STRIP}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallWindowsRuntime.cmake)

foreach(n RANGE 1 4)
  set(INSTANCE ${n})
  configure_file(${windows_dir}/PUT-CLIENT-HERE.txt.in
                 ${PROJECT_BINARY_DIR}/packaging/Psiphon${n}/PUT-CLIENT-HERE.txt
                 @ONLY NEWLINE_STYLE WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/Psiphon${n}/PUT-CLIENT-HERE.txt
          DESTINATION Resources/Psiphon${n})
endforeach()
configure_file(${windows_dir}/README.txt.in ${PROJECT_BINARY_DIR}/packaging/README.txt
               @ONLY NEWLINE_STYLE WIN32)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION .)
install(FILES ${windows_dir}/LICENSE.txt DESTINATION .)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsThirdParty.cmake)
