# Run by cpack on the staged files before it packs them: strips every installed
# program (those in /usr/bin and the helper in /usr/libexec/veshtar) as Debian's
# dh_strip does, which CPack's own stripping (plain strip) falls short of: the
# compiler's .comment and .note sections go too.
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/* ${CPACK_TEMPORARY_DIRECTORY}/usr/libexec/veshtar/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_VESHTAR_STRIP} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
