# Precompiled headers that are the same bytes in every checkout, so that ccache can share what is compiled with them.
# CMake's own record the path of the build folder; these are read from standard input and record none.

function(lottaroo_precompile name header)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options COMPILE_OPTIONS)
    list(TRANSFORM jsoncpp_INCLUDE_DIRS PREPEND -isystem OUTPUT_VARIABLE includes)
    set(source ${PROJECT_SOURCE_DIR}/cmake/${header})
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${output} DEPENDS ${source} DEPFILE ${output}.d
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${options} ${includes} ${ARGN} -std=c++${CMAKE_CXX_STANDARD}
            -fvisibility=hidden -fvisibility-inlines-hidden -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${output}.d -x c++-header - -o ${output} < ${source}
        WORKING_DIRECTORY /
        COMMENT "Precompiling ${header}")
    add_custom_target(${name} DEPENDS ${output})
endfunction()

function(lottaroo_use_precompiled target name)
    set(file ${PROJECT_BINARY_DIR}/${name}.pch)
    add_dependencies(${target} ${name})
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${file}\"")
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${file})
endfunction()

lottaroo_precompile(precompiled Precompiled.h)
lottaroo_precompile(precompiled_for_tests PrecompiledForTests.h -DGTEST_HAS_PTHREAD=1)
