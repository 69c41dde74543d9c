# How everything is compiled and linked.

set(LOTTAROO_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Programs too are compiled with -fPIC, so that every target can use the same precompiled header.
add_compile_options(-fPIC -pthread -Wall -Wextra -Wshadow -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(LOTTAROO_SANITIZERS)
    add_compile_options(-fsanitize=${LOTTAROO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LOTTAROO_SANITIZERS})
    add_compile_options(-D_GLIBCXX_ASSERTIONS)
endif()

# Thin archives only name their objects, so a changed file does not rewrite a large library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# With paths made relative, all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()
