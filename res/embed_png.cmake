# Writes a C++ source that holds each skin image's PNG file as a byte array and
# SkinPngBytes, which hands them out by image name.
# Run with -DMANIFEST=<widget/skin_images.def> -DSOURCE_DIR=<res> -DOUTPUT=<file.cpp>.

include(${CMAKE_CURRENT_LIST_DIR}/skin_manifest.cmake)
read_skin_manifest(${MANIFEST} names files)
read_skin_sets(${MANIFEST} folders offsets)

string(REPEAT "0x..," 16 sixteen_bytes)  # CMake's regular expressions have no {n}
set(arrays "")
set(entries "")
set(set_index 0)
foreach(folder IN LISTS folders)
  string(APPEND entries "    {\n")
  foreach(name file IN ZIP_LISTS names files)
    file(READ ${SOURCE_DIR}/${folder}/${file}.png hex HEX)
    # Sixteen bytes to a line, each as 0xNN.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "// ${folder}/${file}.png\nconstexpr unsigned char ${name}Png${set_index}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND entries "        ${name}Png${set_index},\n")
  endforeach()
  string(APPEND entries "    },\n")
  math(EXPR set_index "${set_index} + 1")
endforeach()

file(WRITE ${OUTPUT} "// Generated from widget/skin_images.def and res/*.png by res/embed_png.cmake; do not edit.
#include \"res/skin_png.h\"

#include <iterator>

namespace {

${arrays}// Per set, in the order of the manifest, which is the order of SkinSets and SkinImageId.
constexpr std::span<const unsigned char> Pngs[][SkinImageCount] = {
${entries}};
static_assert(std::size(Pngs) == SkinSetCount);

}  // namespace

std::span<const unsigned char> SkinPngBytes(SkinImageId image, int set) {
    return Pngs[set][static_cast<size_t>(image)];
}
")
