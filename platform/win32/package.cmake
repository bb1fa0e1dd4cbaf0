# The Windows packages of both programs, the README and the licences: a zip to unpack
# anywhere, and an installer for the current user (packaging/windows/NSIS.template.in,
# made with Debian's makensis). The command line installs itself beside the widget
# (CMAKE_INSTALL_BINDIR is the top).
install(TARGETS veshtar-widget RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
# The holiday files compiled into both programs come under their own licence.
install(FILES ${PROJECT_SOURCE_DIR}/res/holidays/LICENSE DESTINATION . RENAME LICENSE-holidays)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME veshtar)
set(CPACK_PACKAGE_VENDOR ${VESHTAR_VENDOR})
set(CPACK_VESHTAR_COPYRIGHT ${VESHTAR_COPYRIGHT})
string(REPLACE "$" "$$" CPACK_VESHTAR_HOMEPAGE "${VESHTAR_HOMEPAGE}")  # makensis's escape of $
set(CPACK_PACKAGE_FILE_NAME veshtar-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_VESHTAR_ICON ${PROJECT_SOURCE_DIR}/res/veshtar.ico)
include(CPack)
