# Run at install time: copies the DLLs that orvane.exe and its plugins import, and theirs in
# turn, from the folders of Qt, the compiler and mingw-w64 to the top of the installed folder,
# then strips everything shipped but the notes. Windows' own DLLs are in none of those
# folders and stay out.
#
# Set before: orvane_exe, orvane_modules (the plugins), orvane_dll_dirs, orvane_objdump,
# orvane_strip.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${orvane_objdump}")

# CMake's resolver takes Windows' DLL names in lower case and, on a case-sensitive file system,
# never finds Qt6Core.dll as qt6core.dll: such a DLL is looked up here without regard to case,
# and its own imports are read in the next round.
set(modules ${orvane_modules})
set(found_by_name "")
set(looked_up "")
while(TRUE)
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${orvane_exe}"
    MODULES ${modules}
    DIRECTORIES ${orvane_dll_dirs}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")
  set(found_more FALSE)
  foreach(name IN LISTS unresolved)
    string(TOLOWER "${name}" wanted)
    if(wanted IN_LIST looked_up)
      continue()
    endif()
    list(APPEND looked_up "${wanted}")
    foreach(dir IN LISTS orvane_dll_dirs)
      file(GLOB candidates "${dir}/*.dll" "${dir}/*.DLL")
      set(match "")
      foreach(candidate IN LISTS candidates)
        get_filename_component(candidate_name "${candidate}" NAME)
        string(TOLOWER "${candidate_name}" candidate_lower)
        if(candidate_lower STREQUAL wanted)
          set(match "${candidate}")
          break()
        endif()
      endforeach()
      if(match)
        list(APPEND modules "${match}")
        list(APPEND found_by_name "${match}")
        set(found_more TRUE)
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT found_more)
    break()
  endif()
endwhile()

file(INSTALL ${resolved} ${found_by_name} DESTINATION "${CMAKE_INSTALL_PREFIX}")
foreach(required IN ITEMS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
  if(NOT EXISTS "${CMAKE_INSTALL_PREFIX}/${required}")
    message(FATAL_ERROR "${required} was not found in: ${orvane_dll_dirs}")
  endif()
endforeach()
file(GLOB_RECURSE shipped "${CMAKE_INSTALL_PREFIX}/*.dll" "${CMAKE_INSTALL_PREFIX}/*.exe")
execute_process(COMMAND "${orvane_strip}" --strip-unneeded ${shipped} COMMAND_ERROR_IS_FATAL ANY)
cmake_policy(POP)
