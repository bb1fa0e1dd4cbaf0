# The Windows package: one zip with both programs, the README and the licence.
install(TARGETS veshtar-widget RUNTIME DESTINATION .)
if(TARGET veshtar)
  install(TARGETS veshtar RUNTIME DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veshtar)
set(CPACK_PACKAGE_VENDOR "Veshtar")
set(CPACK_PACKAGE_FILE_NAME veshtar-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
