# The version resource of a Windows program (platform/win32/version.rc.in), from the
# project's one version: veshtar_version_resource(TARGET "FILE DESCRIPTION").
set(VESHTAR_VENDOR "The Veshtar developers")
set(VESHTAR_COPYRIGHT "Copyright (c) 2026 The Veshtar developers, MIT licence")
function(veshtar_version_resource target description)
  set(version_program ${target})
  set(version_description ${description})
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/platform/win32/version.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()
