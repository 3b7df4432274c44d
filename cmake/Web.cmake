# The browser build (Emscripten): libraries from the static prefix that tools/web/build-prefix.sh makes,
# the page target tavrin.html and the node target tavrin-node.js that the scenario scripts run on.
if(NOT TAVRIN_WEB_PREFIX OR NOT EXISTS ${TAVRIN_WEB_PREFIX}/lib/pkgconfig)
  message(FATAL_ERROR "TAVRIN_WEB_PREFIX must name the library prefix: build with tools/web/build.sh")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${TAVRIN_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${TAVRIN_WEB_PREFIX})

set(TAVRIN_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# Exceptions are off by default in Emscripten; the save reader relies on them.
add_compile_options(-fexceptions -include ${TAVRIN_WEB_DIR}/compat/WebCompat.h
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
include_directories(SYSTEM ${TAVRIN_WEB_DIR}/compat)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# nlohmann/json is header-only: a copy of the host's headers, so that no other host header leaks in.
find_path(TAVRIN_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${TAVRIN_JSON_HEADERS}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)
set(nlohmann_json_FOUND TRUE)

# Links and options of both web targets.
function(tavrin_web_executable target)
  cmake_parse_arguments(ARG "" "SUFFIX" "OPTIONS" ${ARGN})
  set_target_properties(${target} PROPERTIES SUFFIX ${ARG_SUFFIX})
  target_link_options(${target} PRIVATE -lGL -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TAVRIN_WEB_DIR}/library-functions.json ${ARG_OPTIONS})
endfunction()

function(tavrin_web_targets)
  tavrin_web_executable(tavrin SUFFIX .html OPTIONS
    --shell-file ${TAVRIN_WEB_DIR}/shell.html -sMINIFY_HTML=0 --pre-js ${TAVRIN_WEB_DIR}/page.js
    --preload-file ${CMAKE_BINARY_DIR}/assets@/assets -sEXPORTED_RUNTIME_METHODS=ccall)
  # The packed assets are made at link time: a changed asset relinks.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET tavrin APPEND PROPERTY LINK_DEPENDS
    ${TAVRIN_WEB_DIR}/shell.html ${TAVRIN_WEB_DIR}/page.js ${assets})

  # Scenario scripts run this one under node on the real file system.
  add_executable(tavrin-node app/main.cpp)
  target_link_libraries(tavrin-node PRIVATE tavrin_app_lib)
  tavrin_warnings(tavrin-node)
  tavrin_web_executable(tavrin-node SUFFIX .js OPTIONS
    -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 --pre-js ${TAVRIN_WEB_DIR}/node-env.js)
  set_property(TARGET tavrin-node APPEND PROPERTY LINK_DEPENDS ${TAVRIN_WEB_DIR}/node-env.js)
  add_dependencies(tavrin-node tavrin_assets)
  string(REPLACE ";" "\" \"" node "${CMAKE_CROSSCOMPILING_EMULATOR}")  # the toolchain's node and its flags
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tavrin-node.sh CONTENT
    "#!/bin/sh\nexec \"${node}\" \"${CMAKE_BINARY_DIR}/tavrin-node.js\" \"$@\"\n")
  file(CHMOD ${CMAKE_BINARY_DIR}/tavrin-node.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
