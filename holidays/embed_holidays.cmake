# Writes a C++ source that holds each shipped holiday file (res/holidays/YYYY.json) as
# a byte array and ShippedHolidayFiles, which lists them by year.
# Run with -DSOURCE_DIR=<res/holidays> -DOUTPUT=<file.cpp>.

file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.json)
list(FILTER files INCLUDE REGEX "^[0-9][0-9][0-9][0-9]\\.json$")  # not schema.json
list(SORT files)
string(REPEAT "\\\\x.." 16 sixteen_bytes)  # CMake's regular expressions have no {n}
set(arrays "")
set(entries "")
foreach(file IN LISTS files)
  string(SUBSTRING ${file} 0 4 year)
  file(READ ${SOURCE_DIR}/${file} hex HEX)
  # Sixteen bytes to a line, each as \xNN in a string literal.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\"\n    \"" bytes "${bytes}")
  string(APPEND arrays "// res/holidays/${file}\nconstexpr char Year${year}[] =\n    \"${bytes}\";\n\n")
  string(APPEND entries "    {${year}, {Year${year}, sizeof Year${year} - 1}},\n")
endforeach()

file(WRITE ${OUTPUT} "// Generated from res/holidays/*.json by holidays/embed_holidays.cmake; do not edit.
#include \"holidays/shipped_holidays.h\"

namespace {

${arrays}constexpr ShippedHolidayFile Files[] = {
${entries}};

}  // namespace

std::span<const ShippedHolidayFile> ShippedHolidayFiles() { return Files; }
")
