# Desktop target: the SDL2 window, input and audio over the desktop platform, and the app
# `sevenrooms`; its scenario test runs the app under Xvfb.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

file(GLOB SDL_WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backends/desktop/sdl_*.cpp)
add_library(sr_desktop STATIC ${SDL_WINDOW_SOURCES})
target_link_libraries(sr_desktop PUBLIC sr_desktop_core PkgConfig::SDL2)

file(GLOB DESKTOP_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/desktop/*.cpp)
add_executable(sevenrooms ${DESKTOP_APP_SOURCES})
target_link_libraries(sevenrooms PRIVATE sr_game sr_desktop)

# The scenario test under Xvfb: `ctest --preset desktop`. It plays on a laptop's 1280 x 800
# screen; on a 1920 x 1080 one only the window's place is checked. Each names the window it
# expects: the largest 5 : 3 one with a margin, centred.
enable_testing()
set(SR_XVFB_SCENARIO bash ${CMAKE_SOURCE_DIR}/tests/desktop/xvfb_scenario.sh
    $<TARGET_FILE:sevenrooms> $<TARGET_FILE:sevenrooms-play> ${CMAKE_SOURCE_DIR}/tests/golden)
add_test(NAME desktop.xvfb_scenario COMMAND ${SR_XVFB_SCENARIO} 1280x800 40 40 1200 720)
add_test(NAME desktop.xvfb_window_1920x1080
         COMMAND ${SR_XVFB_SCENARIO} 1920x1080 150 54 1620 972 --window-only)
set_tests_properties(desktop.xvfb_scenario desktop.xvfb_window_1920x1080 PROPERTIES TIMEOUT 240)
