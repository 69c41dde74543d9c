# The scripts' interface to the game, generated from the package files in src/game/script/bindings.

function(lottaroo_add_bindings target folder)
    file(GLOB inputs CONFIGURE_DEPENDS ${folder}/*.pkg ${folder}/generator.lua)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/ScriptInterface.cpp)
    add_custom_command(OUTPUT ${output} DEPENDS ${inputs}
        COMMAND ${TOLUA} -L generator.lua -n Interface -o ${output} Interface.pkg
        WORKING_DIRECTORY ${folder}
        COMMENT "Generating the script interface")
    target_sources(${target} PRIVATE ${output})
    # Lying in the build folder, the generated source would share its ccache entries with other checkouts, whose
    # headers, not these, would then decide whether an entry still holds. Naming a folder of this checkout among the
    # options keeps the entries of each checkout apart.
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS "-w;-I${folder}"
        OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/precompiled.pch)
    target_link_libraries(${target} PRIVATE tolua)
endfunction()
