# The functions from which every target is made. Sources are found per folder: adding a file edits no list.

# Sets `variable` to the C++ sources below the given folders.
function(lottaroo_find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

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

    add_library(lottaroo_${name} STATIC ${sources})
    target_include_directories(lottaroo_${name} PUBLIC ${root})
    target_link_libraries(lottaroo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    lottaroo_use_precompiled(lottaroo_${name} ${arg_PRECOMPILED})
endfunction()

# lottaroo_program(<target> <main source> <libraries>...)
function(lottaroo_program target source)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
