# Language levels, warnings and instrumentation for all of our own code.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

foreach(language C CXX)
    set(CMAKE_${language}_FLAGS_RELEASE "-O2")
    set(CMAKE_${language}_FLAGS_DEBUG "-g1")
endforeach()

add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)

# Also given to the compiler by tests that build generated code.
set(KIT_SANITIZER_FLAGS "")
if(KIT_SANITIZE)
    set(KIT_SANITIZER_FLAGS
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${KIT_SANITIZER_FLAGS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${KIT_SANITIZER_FLAGS})
endif()
if(KIT_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
