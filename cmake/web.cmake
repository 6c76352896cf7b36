# Web target: the Emscripten module, its JavaScript glue and the page. The build folder holds
# what the build makes; the install step (`cmake --install build/web`) lays out in dist/ only
# what a player downloads, with the page's scripts minified and every file that gains from it
# precompressed beside it (.gz, .br), for scripts/play.sh to serve.

# The web platform's glue and the game's start, shared by the module the players get and by
# its debug build. The debug build adds the hooks the browser tests read the game through
# (src/backends/web/debug/, web/debug/hooks.js) and the engine demo (`?demo`); it is built only
# when asked for (scripts/build-web.sh does), the build folder keeps it in debug/, and
# scripts/build-web.sh lays out the tests' copy of the game with it.
sr_layer(web backends/web OBJECT USES sr_platform)
add_library(sr_web_glue OBJECT ${CMAKE_SOURCE_DIR}/apps/web/web_game.cpp)
target_link_libraries(sr_web_glue PUBLIC sr_web sr_game)
file(GLOB WEB_DEBUG_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/backends/web/debug/*.cpp
  ${CMAKE_SOURCE_DIR}/apps/demo/*.cpp)
add_executable(sevenrooms ${CMAKE_SOURCE_DIR}/apps/web/main.cpp)
add_executable(sevenrooms_debug EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/apps/web/debug_main.cpp
  ${CMAKE_SOURCE_DIR}/apps/web/demo_services.cpp ${WEB_DEBUG_SOURCES})
set_target_properties(sevenrooms_debug PROPERTIES
  OUTPUT_NAME sevenrooms
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/debug)
set(SR_CLOSURE ${CMAKE_SOURCE_DIR}/web/node_modules/.bin/google-closure-compiler)
find_program(SR_WASM_OPT wasm-opt REQUIRED)
foreach(module sevenrooms sevenrooms_debug)
  target_include_directories(${module} PRIVATE ${CMAKE_SOURCE_DIR}/apps)
  target_link_libraries(${module} PRIVATE sr_web sr_web_glue sr_game)
  set_target_properties(${module} PROPERTIES SUFFIX ".js")
  target_link_options(${module} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMALLOC=emmalloc
    -sFILESYSTEM=0
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,addRunDependency,removeRunDependency
    # The glue reads only these of what the page puts on Module (web/page.js), so it carries no
    # code for the others: 0.25 KB gzipped.
    -sINCOMING_MODULE_JS_API=[preRun,postRun,onAbort]
    # The glue minified by Closure (npm google-closure-compiler, the version this Emscripten
    # was made with); the names it shares with the page's scripts are declared in the externs.
    --closure 1
    --closure-args=--externs=${CMAKE_SOURCE_DIR}/web/closure/externs.js)
  set_target_properties(${module} PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${SR_CLOSURE}"
    LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/closure/externs.js)
  # A second size pass over the module, run until it gains nothing more (binaryen, which
  # Emscripten runs once): about 1.5 KB gzipped less.
  add_custom_command(TARGET ${module} POST_BUILD
    COMMAND ${SR_WASM_OPT} -Oz --converge $<TARGET_FILE_DIR:${module}>/sevenrooms.wasm
      -o $<TARGET_FILE_DIR:${module}>/sevenrooms.wasm
    COMMENT "Shrinking ${module}'s WebAssembly once more")
endforeach()
# The sound worker's module: the synthesizer and the game's sound designs, which the page runs
# in a Web Worker so that rendering the music never holds up a frame (web/worker/sound-pre.js
# takes the page's requests). Fetched only once the game has drawn its first frames.
add_executable(sevenrooms_sound ${CMAKE_SOURCE_DIR}/apps/web/sound_worker.cpp)
target_link_libraries(sevenrooms_sound PRIVATE sr_game)
set_target_properties(sevenrooms_sound PROPERTIES OUTPUT_NAME sevenrooms-sound SUFFIX ".js"
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/worker/sound-pre.js)
target_link_options(sevenrooms_sound PRIVATE
  -sENVIRONMENT=worker
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  -sFILESYSTEM=0
  -sEXPORTED_RUNTIME_METHODS=ccall
  --pre-js ${CMAKE_SOURCE_DIR}/web/worker/sound-pre.js)
add_custom_command(TARGET sevenrooms_sound POST_BUILD
  COMMAND ${SR_WASM_OPT} -Oz --converge $<TARGET_FILE_DIR:sevenrooms_sound>/sevenrooms-sound.wasm
    -o $<TARGET_FILE_DIR:sevenrooms_sound>/sevenrooms-sound.wasm
  COMMENT "Shrinking the sound worker's WebAssembly once more")
# The debug build's hooks, linked after its glue.
target_link_options(sevenrooms_debug PRIVATE --post-js ${CMAKE_SOURCE_DIR}/web/debug/hooks.js)
set_property(TARGET sevenrooms_debug APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/debug/hooks.js)
# The page's scripts, minified (names the page shares between files stay as they are).
find_program(SR_NODE node REQUIRED)
set(SR_TERSER ${CMAKE_SOURCE_DIR}/web/node_modules/terser/bin/terser)
if(NOT EXISTS ${SR_TERSER} OR NOT EXISTS ${SR_CLOSURE})
  message(FATAL_ERROR "terser or closure is missing: run scripts/install-deps.sh (npm ci in web/)")
endif()
set(SR_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
file(GLOB WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.js)
file(GLOB WEB_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css)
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


# The art: every SVG of art/ minified with svgo into build/web/art, then packed with the
# picture index (the view boxes and touch areas the engine needs) into two cacheable downloads:
# art/pack.json, the index and the pictures up to the first room, which the page fetches while
# the module loads (it hands the index to the engine before the game is built), and
# art/rest.json, every other picture, fetched after the player's first touch. Their compressed
# twins come with them.
file(GLOB_RECURSE ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.svg)
set(ART_STAMP ${CMAKE_BINARY_DIR}/art.stamp)
set(ART_PACK ${CMAKE_BINARY_DIR}/art-pack/pack.json)
set(ART_REST ${CMAKE_BINARY_DIR}/art-pack/rest.json)
add_custom_command(OUTPUT ${ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/art
  COMMAND node ${CMAKE_SOURCE_DIR}/web/node_modules/svgo/bin/svgo --quiet
    --config ${CMAKE_SOURCE_DIR}/web/svgo.config.cjs -rf ${CMAKE_SOURCE_DIR}/art
    -o ${CMAKE_BINARY_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${ART_STAMP}
  DEPENDS ${ART_FILES} ${CMAKE_SOURCE_DIR}/web/svgo.config.cjs
  COMMENT "Minifying the art")
file(GLOB SR_PICTURE_READER ${CMAKE_SOURCE_DIR}/src/engine/picture* ${CMAKE_SOURCE_DIR}/src/backends/native/picture*)
add_custom_command(OUTPUT ${ART_PACK} ${ART_PACK}.gz ${ART_PACK}.br ${ART_REST} ${ART_REST}.gz ${ART_REST}.br
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/art-pack.sh ${CMAKE_BINARY_DIR}/art ${ART_PACK}
  DEPENDS ${ART_STAMP} ${CMAKE_SOURCE_DIR}/scripts/art-pack.sh
    ${CMAKE_SOURCE_DIR}/web/tools/art-pack.mjs ${CMAKE_SOURCE_DIR}/web/tools/precompress.mjs
    ${CMAKE_SOURCE_DIR}/apps/art_index/main.cpp
    ${SR_PICTURE_READER}
  COMMENT "Packing the art with its picture index"
  USES_TERMINAL)
add_custom_target(sevenrooms_art ALL DEPENDS ${ART_PACK})

# The texts of every language (text/*.json) as one pack that the page fetches.
set(TEXT_PACK ${CMAKE_BINARY_DIR}/text/pack.json)
file(GLOB SR_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/text/*.json)
add_custom_command(OUTPUT ${TEXT_PACK}
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/text-pack.mjs ${CMAKE_SOURCE_DIR}/text ${TEXT_PACK}
  DEPENDS ${SR_TEXT_FILES} ${CMAKE_SOURCE_DIR}/web/tools/text-pack.mjs
  COMMENT "Packing the texts")
add_custom_target(sevenrooms_texts ALL DEPENDS ${TEXT_PACK})

# The house font, the face the headless target draws with (Debian's fonts-quicksand), cut down
# to the characters the game draws and packed as WOFF2 (fonttools' pyftsubset). The characters
# are listed by web/tools/font-glyphs.mjs from the game's text table in every language (the
# files of text/), and the letters of the game's languages.
find_program(SR_PYFTSUBSET pyftsubset REQUIRED)
set(SR_GLYPHS ${CMAKE_BINARY_DIR}/font-glyphs.txt)
add_custom_command(OUTPUT ${SR_GLYPHS}
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/font-glyphs.mjs ${SR_GLYPHS} ${SR_TEXT_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/tools/font-glyphs.mjs ${SR_TEXT_FILES}
  COMMENT "Listing the characters the game draws")
set(SR_FONTS)
foreach(face Regular Bold)
  set(font ${CMAKE_BINARY_DIR}/fonts/Quicksand-${face}.woff2)
  add_custom_command(OUTPUT ${font}
    COMMAND ${SR_PYFTSUBSET} /usr/share/fonts/truetype/quicksand/Quicksand-${face}.ttf
      --unicodes-file=${SR_GLYPHS} --flavor=woff2 --output-file=${font}
    DEPENDS ${SR_GLYPHS} /usr/share/fonts/truetype/quicksand/Quicksand-${face}.ttf
    COMMENT "Cutting the house font down: Quicksand-${face}.woff2")
  list(APPEND SR_FONTS ${font})
endforeach()
add_custom_target(sevenrooms_fonts ALL DEPENDS ${SR_FONTS})

# The walkthrough page (walkthrough/index.html, its step pictures and video), played by the
# headless runner; made again when the game, the runner, its art or the walkthrough script
# changes (or taken from the cache of scripts/made-once.sh, which the same inputs name).
set(SR_WALKTHROUGH ${CMAKE_BINARY_DIR}/walkthrough)
file(GLOB_RECURSE SR_WALKTHROUGH_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/apps/play/*
  ${CMAKE_SOURCE_DIR}/apps/demo/* ${CMAKE_SOURCE_DIR}/art/*.svg)
add_custom_command(OUTPUT ${SR_WALKTHROUGH}/index.html
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/walkthrough.sh ${SR_WALKTHROUGH}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/walkthrough.sh ${CMAKE_SOURCE_DIR}/web/tools/walkthrough.mjs ${CMAKE_SOURCE_DIR}/web/tools/serve.mjs
    ${CMAKE_SOURCE_DIR}/web/tools/walkthrough-steps.mjs
    ${CMAKE_SOURCE_DIR}/tests/scripts/walkthrough.play ${SR_TEXT_FILES}
    ${SR_WALKTHROUGH_INPUTS}
  COMMENT "Playing the walkthrough for its page and video"
  USES_TERMINAL)
add_custom_target(sevenrooms_walkthrough ALL DEPENDS ${SR_WALKTHROUGH}/index.html)

# The icons, made from the house's art.
set(SR_ICONS ${CMAKE_BINARY_DIR}/icons)
file(GLOB SR_ICON_ART ${CMAKE_SOURCE_DIR}/art/items/41-*.svg)
add_custom_command(OUTPUT ${SR_ICONS}/icon-192.png ${SR_ICONS}/icon-512.png
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/icons.mjs ${SR_ICON_ART} ${SR_ICONS} 192 512
  DEPENDS ${SR_ICON_ART} ${CMAKE_SOURCE_DIR}/web/tools/icons.mjs
  COMMENT "Drawing the icons")
add_custom_target(sevenrooms_icons ALL DEPENDS ${SR_ICONS}/icon-192.png ${SR_ICONS}/icon-512.png)

# The pages beside the game: their style sheet, and the privacy and rating pages made in every
# language from the text table.
file(GLOB WEB_SIDE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/pages/*)
set(SR_PAGES ${CMAKE_BINARY_DIR}/pages)
add_custom_command(OUTPUT ${SR_PAGES}/privacy.html ${SR_PAGES}/rate.html ${SR_PAGES}/choose.js
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/pages.mjs ${CMAKE_SOURCE_DIR}/text ${SR_PAGES}
  DEPENDS ${SR_TEXT_FILES} ${CMAKE_SOURCE_DIR}/web/tools/pages.mjs ${CMAKE_SOURCE_DIR}/web/tools/serve.mjs
  COMMENT "Writing the privacy and rating pages")
add_custom_target(sevenrooms_pages ALL DEPENDS ${SR_PAGES}/privacy.html ${SR_PAGES}/rate.html)
list(APPEND WEB_SIDE_PAGES ${SR_PAGES}/privacy.html ${SR_PAGES}/rate.html ${SR_PAGES}/choose.js)

install(FILES
  ${CMAKE_BINARY_DIR}/sevenrooms.js ${CMAKE_BINARY_DIR}/sevenrooms.wasm
  ${CMAKE_BINARY_DIR}/sevenrooms-sound.js ${CMAKE_BINARY_DIR}/sevenrooms-sound.wasm
  ${WEB_PAGE_FILES}
  DESTINATION .)
install(FILES ${ART_PACK} ${ART_PACK}.gz ${ART_PACK}.br ${ART_REST} ${ART_REST}.gz ${ART_REST}.br
  DESTINATION art)
install(FILES ${TEXT_PACK} DESTINATION text)
install(FILES ${SR_FONTS} DESTINATION fonts)
# The page's own pictures, which it shows by address (it draws the others from the pack).
install(DIRECTORY ${CMAKE_BINARY_DIR}/art/page DESTINATION art)
install(FILES ${WEB_SIDE_PAGES} DESTINATION pages)
install(FILES ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest DESTINATION .)
install(FILES ${SR_ICONS}/icon-192.png ${SR_ICONS}/icon-512.png DESTINATION icons)
install(DIRECTORY ${SR_WALKTHROUGH} DESTINATION .)
# The service worker, with the list of what it keeps, once everything else is in place.
install(CODE "execute_process(
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/service-worker.mjs
    ${CMAKE_SOURCE_DIR}/web/worker/sw.js \${CMAKE_INSTALL_PREFIX}
  COMMAND_ERROR_IS_FATAL ANY)")
install(CODE "execute_process(
  COMMAND ${SR_NODE} ${CMAKE_SOURCE_DIR}/web/tools/precompress.mjs \${CMAKE_INSTALL_PREFIX}
  COMMAND_ERROR_IS_FATAL ANY)")
