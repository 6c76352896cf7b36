# Desktop target: the SDL2 window, input and audio over the desktop platform, and the app
# `sevenrooms`; its scenario test runs the app under Xvfb.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

file(GLOB SDL_WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backends/desktop/sdl_*.cpp)
add_library(sr_desktop STATIC ${SDL_WINDOW_SOURCES})
target_link_libraries(sr_desktop PUBLIC sr_desktop_core PkgConfig::SDL2)

file(GLOB DESKTOP_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/desktop/*.cpp)
add_executable(sevenrooms ${DESKTOP_APP_SOURCES})
target_link_libraries(sevenrooms PRIVATE sr_game sr_desktop)

# The scenario test under Xvfb: `ctest --preset desktop`.
enable_testing()
add_test(NAME desktop.xvfb_scenario
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/xvfb_scenario.sh
                 $<TARGET_FILE:sevenrooms> $<TARGET_FILE:sevenrooms-play> ${CMAKE_SOURCE_DIR}/tests/golden)
set_tests_properties(desktop.xvfb_scenario PROPERTIES TIMEOUT 240)
