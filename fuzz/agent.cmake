# Writes the scenarios as seeds, so that they are kept in a form that can be read.
add_executable(agent_seeds agent_seeds.cpp)
target_link_libraries(agent_seeds PRIVATE test_traffic)

# The agents of the end-to-end tests, with ordinary and with asynchronous classes, but for their main.
foreach(variant "" _async)
    set(made ${KIT_AGENTS_DIR}/plant${variant})
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/plant${variant}.o)
    add_custom_command(OUTPUT ${classes}
        COMMAND sh -c [["$0" -r -o "$1" `ls *.o | grep -vx agent.o`]] ${CMAKE_LINKER} ${classes}
        DEPENDS agent_plant${variant} ${made}/agent
        WORKING_DIRECTORY ${made}
        VERBATIM)
    kit_fuzzer(agent${variant} SOURCES agent.cpp agent_system.c ${classes}
        LINK test_traffic quaro semtra vendral dorune nelvo bramix)
    target_include_directories(fuzz_agent${variant} SYSTEM PRIVATE ${made} ${KIT_DIR}/include)
    target_compile_definitions(fuzz_agent${variant} PRIVATE NAME_SERVER_FILE="${made}/config.ns")
    add_dependencies(fuzz_agent${variant} agent_plant${variant} agent_seeds)
    add_custom_command(TARGET fuzz_agent${variant} POST_BUILD
        COMMAND agent_seeds ${PROJECT_BINARY_DIR}/runs/agent${variant}/corpus)
endforeach()
