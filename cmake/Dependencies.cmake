# Third-party libraries. All are Debian packages, listed in scripts/setup; Asio, CLI11, GLM and utfcpp are only headers.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(tinyxml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)

# SDL_mixer passes on feature macros of its own dependencies, which clash with the precompiled header.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_program(TOLUA tolua++5.1 REQUIRED)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)
add_library(tolua STATIC IMPORTED)
set_target_properties(tolua PROPERTIES IMPORTED_LOCATION ${TOLUA_LIBRARY} INTERFACE_LINK_LIBRARIES "${lua_LINK_LIBRARIES}")

find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include REQUIRED)

# Another Python may come first on the PATH and lack Debian's modules.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
