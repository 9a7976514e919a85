# kit_agent(name MODEL file... [OPTIONS orvac-option...] [DEPENDS file...] [EDIT sed-script])
# The target agent_<name>: an agent that is made as a user makes one, by orvac and the generated
# Makefile, in KIT_AGENTS_DIR/<name>. Paths, also those in OPTIONS, start at the current directory.
# EDIT is run over the generated C files, in the place of a developer who fills them in.

set(KIT_AGENTS_DIR ${PROJECT_BINARY_DIR}/agents)

function(kit_agent name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EDIT" "MODEL;OPTIONS;DEPENDS")
    set(directory ${KIT_AGENTS_DIR}/${name})
    if(arg_EDIT)
        set(edit COMMAND sh -c [[sed -i -f "$0" "$1"/*.c]] ${arg_EDIT} ${directory})
    endif()
    set(compiler ${CMAKE_C_COMPILER} ${KIT_SANITIZER_FLAGS} $<$<CONFIG:Release>:-O2>)
    if(KIT_FUZZ)
        # The libraries need the C++ half of clang's sanitizers from the program.
        list(APPEND compiler -fsanitize=fuzzer-no-link
            -fsanitize-link-c++-runtime -lstdc++ -Qunused-arguments)
    endif()
    list(JOIN compiler " " compiler)
    file(GLOB_RECURSE definitions ${PROJECT_SOURCE_DIR}/gdmo/*)

    # The libraries stand for their headers.
    add_custom_command(OUTPUT ${directory}/agent
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${directory}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
        COMMAND orvac -o ${directory} ${arg_OPTIONS} ${arg_MODEL}
        ${edit}
        COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS make -s -C ${directory} CC=${compiler}
        DEPENDS ${arg_MODEL} ${arg_DEPENDS} ${arg_EDIT} ${definitions}
            orvac xom xmp dorune quaro semtra vendral
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Making the agent ${name}"
        VERBATIM)
    add_custom_target(agent_${name} DEPENDS ${directory}/agent)
    add_dependencies(agent_${name} kit)
endfunction()
