# orvane_public_headers(TARGET folder...): `target` exposes the headers of the given folders
# under src/, and nothing else, as "folder/Name.h". Each folder is linked into an include root
# of the target's own in the build tree, so that a file of one target cannot reach a header of
# a target it does not link: the core cannot include the window's headers, and the relay
# cannot include the core's.
function(orvane_public_headers target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
