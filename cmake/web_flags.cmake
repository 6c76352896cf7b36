# Flags of the web build, which a phone downloads before it can start: optimised for size over
# the whole program at link time, with no exceptions and no run-time type information (the
# engine and the game use neither there). docs/size.md says what each gives.
add_compile_options(-Oz -flto -fno-exceptions -fno-rtti)
add_link_options(-Oz -flto -fno-exceptions -fno-rtti)

# Compiled objects are kept by ccache where it is installed, so a fresh build folder or a fresh
# clone of the same sources compiles nothing again (scripts/play.sh's first build). Paths are
# hashed relative to the tree, and the compiler is known by its version, so a changed source,
# header, flag or compiler is compiled afresh.
find_program(SR_CCACHE ccache)
if(SR_CCACHE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version OUTPUT_VARIABLE SR_CXX_VERSION)
  string(SHA256 SR_CXX_VERSION "${SR_CXX_VERSION}")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_COMPILERCHECK=string:${SR_CXX_VERSION} ${SR_CCACHE})
endif()
