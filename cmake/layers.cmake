# The layers of the program, one way down: calendar <- rules <- widget <-
# backends and the command line. Each layer's library compiles against an include root
# of its own that holds only its own folders (symbolic links into the sources), and
# passes that root on to whoever links it. So a source sees the headers of exactly the
# layers its library links, and an include that climbs a layer does not compile.
# Nothing may add the source tree itself as an include directory of a layer.

# veshtar_layer(TARGET FOLDER...): FOLDER is a path below the source root, such as
# calendar or platform/cairo (or a single header of one, for a library that is a part
# of a folder); it becomes visible to TARGET and to whatever links it.
function(veshtar_layer target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
