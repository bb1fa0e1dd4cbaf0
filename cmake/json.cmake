# nlohmann-json (Debian's nlohmann-json3-dev) as the interface library veshtar_json.
# It is header-only, so the Windows cross build reads the same headers: through a
# folder that holds only a link to them, so that no other header of the build
# machine comes into its include path.
find_path(VESHTAR_NLOHMANN_JSON_ROOT nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_root ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_root})
file(CREATE_LINK ${VESHTAR_NLOHMANN_JSON_ROOT}/nlohmann ${json_root}/nlohmann SYMBOLIC)
add_library(veshtar_json INTERFACE)
target_include_directories(veshtar_json SYSTEM INTERFACE ${json_root})
