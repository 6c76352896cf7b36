# Web target: the Emscripten module, its JavaScript glue and the page. The build folder holds
# what the build makes; the install step (`cmake --install build/web`) lays out in dist/ only
# what a player downloads, with the page's scripts minified and every file that gains from it
# precompressed beside it (.gz, .br), for scripts/play.sh to serve.

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/apps/web/*.cpp
  ${CMAKE_SOURCE_DIR}/apps/demo/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_executable(sevenrooms ${WEB_SOURCES})
target_include_directories(sevenrooms PRIVATE ${CMAKE_SOURCE_DIR}/apps)
target_link_libraries(sevenrooms PRIVATE sr_game)
set_target_properties(sevenrooms PROPERTIES SUFFIX ".js")
target_link_options(sevenrooms PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)

# The page's scripts, minified (names the page shares between files stay as they are).
find_program(SR_NODE node REQUIRED)
set(SR_TERSER ${CMAKE_SOURCE_DIR}/web/node_modules/terser/bin/terser)
if(NOT EXISTS ${SR_TERSER})
  message(FATAL_ERROR "terser is missing: run scripts/install-deps.sh (npm ci in web/)")
endif()
set(SR_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
file(GLOB WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.js)
file(GLOB WEB_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html)
set(WEB_PAGE_FILES)
foreach(file ${WEB_SCRIPTS})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${SR_PAGE_DIR}/${name}
    COMMAND ${SR_NODE} ${SR_TERSER} ${file} --compress --mangle --output ${SR_PAGE_DIR}/${name}
    DEPENDS ${file}
    COMMENT "Minifying ${name}")
  list(APPEND WEB_PAGE_FILES ${SR_PAGE_DIR}/${name})
endforeach()
foreach(file ${WEB_PAGES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${SR_PAGE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${SR_PAGE_DIR}/${name}
    DEPENDS ${file}
    COMMENT "Copying ${name}")
  list(APPEND WEB_PAGE_FILES ${SR_PAGE_DIR}/${name})
endforeach()
add_custom_target(sevenrooms_page ALL DEPENDS ${WEB_PAGE_FILES})

install(FILES
  ${CMAKE_BINARY_DIR}/sevenrooms.js ${CMAKE_BINARY_DIR}/sevenrooms.wasm ${WEB_PAGE_FILES}
  DESTINATION .)
install(CODE "execute_process(
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/precompress.mjs \${CMAKE_INSTALL_PREFIX}
  COMMAND_ERROR_IS_FATAL ANY)")
