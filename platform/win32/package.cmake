# The Windows package: one zip with both programs, the README and the licence.
# The command line installs itself beside the widget (CMAKE_INSTALL_BINDIR is the top).
install(TARGETS veshtar-widget RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veshtar)
set(CPACK_PACKAGE_VENDOR "Veshtar")
set(CPACK_PACKAGE_FILE_NAME veshtar-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
