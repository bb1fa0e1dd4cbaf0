# The Linux installation beyond the programs (the manual pages, the icon, the AppStream
# metadata, the copyright and the changelog) and the Debian package made of it all by
# the `package` target (cpack -G DEB): veshtar_<version>_<arch>.deb.
include(GNUInstallDirs)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR}/linux)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

# The project has no domain or mail address of its own yet: both are set here only.
set(VESHTAR_MAINTAINER "The Veshtar developers <maintainers@veshtar.invalid>")
set(VESHTAR_APPSTREAM_ID org.veshtar.veshtar)

# One version: the changelog's newest entry must be the project's version, and it
# gives the release date of the AppStream metadata.
file(STRINGS ${packaging_dir}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^veshtar \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/linux/changelog starts with \"${changelog_head}\": "
                      "add an entry for version ${PROJECT_VERSION} on top")
endif()
file(STRINGS ${packaging_dir}/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/linux/changelog: no date in \"${changelog_trailer}\"")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_year ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} release_month)
math(EXPR release_month "${release_month} + 1")
string(LENGTH ${release_day} day_digits)
if(day_digits EQUAL 1)
  set(release_day 0${release_day})
endif()
if(release_month LESS 10)
  set(release_month 0${release_month})
endif()
set(VESHTAR_RELEASE_DATE ${release_year}-${release_month}-${release_day})

# The manual pages and the changelog, compressed as Debian ships them (no time stamp).
# Their SYNOPSIS and OPTIONS are made from the option tables by veshtar-options.
foreach(program veshtar veshtar-widget)
  configure_file(${packaging_dir}/${program}.1 ${packaging_out}/${program}.1.in @ONLY)
  add_custom_command(OUTPUT ${packaging_out}/${program}.1
                     COMMAND veshtar-options man ${program} ${packaging_out}/${program}.1.in ${packaging_out}/${program}.1
                     DEPENDS veshtar-options ${packaging_out}/${program}.1.in)
endforeach()
configure_file(${packaging_dir}/changelog ${packaging_out}/changelog COPYONLY)
set(compressed)
foreach(name veshtar.1 veshtar-widget.1 changelog)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
                     COMMAND gzip -9nkf ${packaging_out}/${name}
                     DEPENDS ${packaging_out}/${name})
  list(APPEND compressed ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed})
install(FILES ${packaging_out}/veshtar.1.gz ${packaging_out}/veshtar-widget.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon of the menu entry, in the sizes scripts/render-skin.sh draws and as SVG.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/veshtar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME veshtar.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/res/veshtar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The shell completions, made from the option tables, where bash-completion, zsh and
# fish look for those of packages.
set(completions_out ${CMAKE_BINARY_DIR}/completions)
set(completions)
foreach(program veshtar veshtar-widget)
  add_custom_command(OUTPUT ${completions_out}/bash/${program} ${completions_out}/zsh/_${program}
                            ${completions_out}/fish/${program}.fish
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${completions_out}/bash ${completions_out}/zsh
                             ${completions_out}/fish
                     COMMAND veshtar-options bash ${program} ${completions_out}/bash/${program}
                     COMMAND veshtar-options zsh ${program} ${completions_out}/zsh/_${program}
                     COMMAND veshtar-options fish ${program} ${completions_out}/fish/${program}.fish
                     DEPENDS veshtar-options)
  list(APPEND completions ${completions_out}/bash/${program} ${completions_out}/zsh/_${program}
       ${completions_out}/fish/${program}.fish)
  install(FILES ${completions_out}/bash/${program} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${completions_out}/zsh/_${program} DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  install(FILES ${completions_out}/fish/${program}.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endforeach()
add_custom_target(completions ALL DEPENDS ${completions})

set(METAINFO ${packaging_out}/${VESHTAR_APPSTREAM_ID}.metainfo.xml)
include(${packaging_dir}/metainfo.cmake)
install(FILES ${packaging_out}/${VESHTAR_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veshtar)
set(CPACK_PACKAGE_CONTACT ${VESHTAR_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop almanac widget with the lunar calendar")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "For any date from 1901 to 2050 Veshtar knows the lunar date, the sexagenary
names of year and day, the solar term and the festivals, and evaluates the
date against the twenty rule families of the precept almanac Veshtar: the
rules that apply, the harm each one brings, and a severity total.

veshtar-widget shows a transparent desktop widget with a month grid coloured
by severity, today's details, a live clock and the rules of the chosen day.
The command line veshtar prints the same almanac as text or JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
if(VESHTAR_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESHTAR_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-zenhei | fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_VESHTAR_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${packaging_dir}/strip.cmake)
include(CPack)
