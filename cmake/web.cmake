# Web target: the Emscripten entry with its JavaScript glue and page, laid out in the build
# folder so that the folder can be served as it is (index.html, sevenrooms.js, .wasm, glue).

# The json package points at /usr/include, where the host's C library headers live too; put
# only the json headers on the include path so Emscripten's own libc headers are used.
get_target_property(SR_JSON_INCLUDES nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
list(GET SR_JSON_INCLUDES 0 SR_JSON_INCLUDE)
set(SR_WEB_HEADERS ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${SR_WEB_HEADERS})
file(CREATE_LINK ${SR_JSON_INCLUDE}/nlohmann ${SR_WEB_HEADERS}/nlohmann SYMBOLIC)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${SR_WEB_HEADERS})

# Exceptions are caught (the json parser reports by throwing); every object needs the flag.
target_compile_options(sr_engine PUBLIC -fexceptions)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/apps/web/*.cpp
  ${CMAKE_SOURCE_DIR}/apps/demo/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_executable(sevenrooms ${WEB_SOURCES})
target_include_directories(sevenrooms PRIVATE ${CMAKE_SOURCE_DIR}/apps)
target_link_libraries(sevenrooms PRIVATE sr_game)
set_target_properties(sevenrooms PROPERTIES SUFFIX ".js")
target_link_options(sevenrooms PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS)

# The page and its glue beside the module.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.js)
set(WEB_PAGE_COPIES)
foreach(file ${WEB_PAGE_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${file}
    COMMENT "Copying ${name}")
  list(APPEND WEB_PAGE_COPIES ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(sevenrooms_page ALL DEPENDS ${WEB_PAGE_COPIES})
add_dependencies(sevenrooms sevenrooms_page)

# The art: every SVG of art/ minified with svgo into build/web/art, packed with the module
# (sevenrooms.data, mounted at /art) so the engine reads the files' view boxes and touch areas
# and the page draws them, all from one cacheable download.
file(GLOB_RECURSE ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.svg)
set(ART_STAMP ${CMAKE_BINARY_DIR}/art.stamp)
add_custom_command(OUTPUT ${ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/art
  COMMAND node ${CMAKE_SOURCE_DIR}/web/node_modules/svgo/bin/svgo --quiet
    --config ${CMAKE_SOURCE_DIR}/web/svgo.config.cjs -rf ${CMAKE_SOURCE_DIR}/art
    -o ${CMAKE_BINARY_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${ART_STAMP}
  DEPENDS ${ART_FILES} ${CMAKE_SOURCE_DIR}/web/svgo.config.cjs
  COMMENT "Minifying the art")
add_custom_target(sevenrooms_art DEPENDS ${ART_STAMP})
add_dependencies(sevenrooms sevenrooms_art)
target_link_options(sevenrooms PRIVATE --preload-file ${CMAKE_BINARY_DIR}/art@/art
  -sFORCE_FILESYSTEM=1)
set_property(TARGET sevenrooms APPEND PROPERTY LINK_DEPENDS ${ART_STAMP})

# The house font, the face the headless target draws with (Debian's fonts-quicksand).
foreach(face Regular Bold)
  configure_file(/usr/share/fonts/truetype/quicksand/Quicksand-${face}.ttf
    ${CMAKE_BINARY_DIR}/fonts/Quicksand-${face}.ttf COPYONLY)
endforeach()
