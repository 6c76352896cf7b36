# Flags of the web build, which a phone downloads before it can start: optimised for size over
# the whole program at link time, with no exceptions and no run-time type information (the
# engine and the game use neither there). docs/size.md says what each gives.
add_compile_options(-Oz -flto -fno-exceptions -fno-rtti)
add_link_options(-Oz -flto -fno-exceptions -fno-rtti)
