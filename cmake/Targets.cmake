# The functions from which every target is made. Sources are found per folder: adding a file edits no list.

# Sets `variable` to the C++ sources below the given folders.
function(lottaroo_find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A target that only holds the precompiled form of cmake/<header>.
function(lottaroo_precompiled_header target header)
    set(source ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/${header} includes REGEX "^#include")
    list(TRANSFORM includes REPLACE "^#include " "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${header})
    add_library(${target} OBJECT ${source})
    target_precompile_headers(${target} PRIVATE ${includes})
    target_link_libraries(${target} PRIVATE PkgConfig::jsoncpp PkgConfig::tinyxml)
endfunction()

lottaroo_precompiled_header(precompiled Precompiled.h)
lottaroo_precompiled_header(precompiled_for_tests PrecompiledForTests.h)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

# lottaroo_library(<name> <folder> [EXCLUDE regex] [PRECOMPILED target] [PUBLIC libraries] [PRIVATE libraries])
#
# Makes lottaroo_<name> from the sources below the folder. Its headers are included as "<name>/...", through an
# include root that holds nothing else: a layer cannot include a layer that it does not link.
function(lottaroo_library name folder)
    cmake_parse_arguments(arg "" "EXCLUDE;PRECOMPILED" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    lottaroo_find_sources(sources ${folder})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

    add_library(lottaroo_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(lottaroo_${name} PUBLIC ${root})
    target_link_libraries(lottaroo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(lottaroo_${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# lottaroo_program(<target> <main source> <libraries>...)
function(lottaroo_program target source)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARGN})
    endif()
endfunction()
