# The AppStream metadata, made from veshtar.metainfo.xml.in. The project's web address
# and its picture's are the packager's to give (VESHTAR_HOMEPAGE, VESHTAR_SCREENSHOT_URL):
# <url> and <screenshots> are written only for an address given, as the project has no
# public one of its own. Included by packaging/linux.cmake; the package test runs it
# alone:
#   cmake -DVESHTAR_APPSTREAM_ID=ID -DPROJECT_VERSION=V -DVESHTAR_RELEASE_DATE=YYYY-MM-DD
#         [-DVESHTAR_HOMEPAGE=URL] [-DVESHTAR_SCREENSHOT_URL=URL] -DMETAINFO=OUT -P metainfo.cmake

function(xml_escaped text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(VESHTAR_METAINFO_WEB "")
if(VESHTAR_HOMEPAGE)
  xml_escaped("${VESHTAR_HOMEPAGE}" homepage)
  string(APPEND VESHTAR_METAINFO_WEB "  <url type=\"homepage\">${homepage}</url>\n")
endif()
if(VESHTAR_SCREENSHOT_URL)
  xml_escaped("${VESHTAR_SCREENSHOT_URL}" screenshot)
  string(APPEND VESHTAR_METAINFO_WEB "  <screenshots>
    <screenshot type=\"default\">
      <caption>The widget on a desktop: the month grid coloured by severity, the day's details and its rules</caption>
      <caption xml:lang=\"zh-CN\">桌面上的挂件：按严重程度着色的月历、当天详情和当天的规则</caption>
      <image type=\"source\">${screenshot}</image>
    </screenshot>
  </screenshots>\n")
endif()
if(NOT VESHTAR_METAINFO_WEB)
  set(VESHTAR_METAINFO_WEB "  <!-- No <url> and no <screenshots>: both need a public web address (a screenshot is
       an image URL), which the project does not have; a packager gives them with
       VESHTAR_HOMEPAGE and VESHTAR_SCREENSHOT_URL. -->\n")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/veshtar.metainfo.xml.in ${METAINFO} @ONLY)
