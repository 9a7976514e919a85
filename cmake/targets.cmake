# How a directory declares its target. The build tree holds the installed layout below KIT_DIR.

set(KIT_NAME VORWconn)
set(KIT_DIR ${PROJECT_BINARY_DIR}/${KIT_NAME})

# Builds everything that is installed.
add_custom_target(kit ALL)

# Headers are included by their path from the project's root, but a target sees only its own
# directory and those of the targets that it links: a wrong dependency does not compile.
# kit_expose_directory(target scope [subdirectory...])
# With subdirectories, the target sees only those of the current directory: two libraries that
# share a directory do not see each other.
function(kit_expose_directory target scope)
    set(exposed ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGN)
        list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE exposed)
    endif()
    foreach(directory ${exposed})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${directory})
        set(link ${PROJECT_BINARY_DIR}/visible/${target}/${path})
        cmake_path(GET link PARENT_PATH parent)
        if(IS_SYMLINK ${parent}) # Left by a build that exposed the whole directory.
            file(REMOVE ${parent})
        endif()
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${directory} ${link} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${PROJECT_BINARY_DIR}/visible/${target})
endfunction()

# The given files, or else every .cpp file in the given directories (by default the current one).
function(kit_sources result files directories)
    if(NOT files AND NOT directories)
        set(directories .)
    endif()
    list(TRANSFORM directories APPEND /*.cpp)
    if(directories)
        file(GLOB found CONFIGURE_DEPENDS ${directories})
    endif()
    set(${result} ${files} ${found} PARENT_SCOPE)
endfunction()

# kit_library(name [DIRECTORIES dir...] [SOURCES file...] [EXPOSE dir...] [LINK target...])
# A static library. EXPOSE narrows what it shows of the current directory, as above.
function(kit_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRECTORIES;SOURCES;EXPOSE;LINK")
    kit_sources(sources "${arg_SOURCES}" "${arg_DIRECTORIES}")
    add_library(${name} STATIC ${sources})
    kit_expose_directory(${name} PUBLIC ${arg_EXPOSE})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# kit_shared_library(name FROM static-library... EXPORTS version-script [LINK target...])
# An installed library, made of whole static libraries. It exports only what the script lists.
# Its users see the LINK targets; tests of its inner parts link the static libraries instead.
function(kit_shared_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORTS" "FROM;LINK")
    cmake_path(ABSOLUTE_PATH arg_EXPORTS)
    add_library(${name} SHARED)
    foreach(part ${arg_FROM})
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${part}>)
    endforeach()
    target_link_libraries(${name} PRIVATE ${arg_FROM} PUBLIC ${arg_LINK})
    target_link_options(${name} PRIVATE LINKER:--version-script=${arg_EXPORTS})
    set_target_properties(${name} PROPERTIES
        LINKER_LANGUAGE CXX
        LINK_DEPENDS ${arg_EXPORTS}
        LINK_DEPENDS_NO_SHARED ON
        LIBRARY_OUTPUT_DIRECTORY ${KIT_DIR}/lib
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH $ORIGIN)
    install(TARGETS ${name} LIBRARY DESTINATION ${KIT_NAME}/lib)
    add_dependencies(kit ${name})
endfunction()

# kit_files(name DESTINATION dir FILES file...)
# Files that are installed as they are, in a directory of the kit such as include/cmip.
function(kit_files name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION" "FILES")
    foreach(file ${arg_FILES})
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file FILENAME leaf)
        set(copy ${KIT_DIR}/${arg_DESTINATION}/${leaf})
        add_custom_command(OUTPUT ${copy} DEPENDS ${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${name} DEPENDS ${copies})
    install(FILES ${arg_FILES} DESTINATION ${KIT_NAME}/${arg_DESTINATION})
    add_dependencies(kit ${name})
endfunction()

# kit_test(name [DIRECTORIES dir...] [SOURCES file...] [LINK target...] [NEEDS target...])
# A GoogleTest program. CTest runs each of its tests in a process of its own.
# NEEDS names what the tests run but do not link, such as `kit`.
function(kit_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRECTORIES;SOURCES;LINK;NEEDS")
    kit_sources(sources "${arg_SOURCES}" "${arg_DIRECTORIES}")
    add_executable(${name} ${sources})
    kit_expose_directory(${name} PRIVATE)
    target_compile_options(${name} PRIVATE -O0) # Tests take longer to optimise than to run.
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support GTest::gmock GTest::gtest_main)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300)
endfunction()

# kit_fuzzer(name SOURCES file... [LINK target...])
# The libFuzzer program fuzz_<name>. Its seeds are the files in fuzz/seeds/<name>.
function(kit_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(fuzz_${name} ${arg_SOURCES})
    target_link_libraries(fuzz_${name} PRIVATE ${arg_LINK})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
    add_dependencies(fuzzers fuzz_${name})
endfunction()
