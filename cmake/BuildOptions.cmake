# Warnings and sanitizers on one target that every target of the project links.
add_library(tolvex_build_options INTERFACE)
target_compile_options(tolvex_build_options INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /utf-8>)
if(TOLVEX_WERROR)
    target_compile_options(tolvex_build_options INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>)
endif()
if(TOLVEX_SANITIZE)
    target_compile_options(tolvex_build_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tolvex_build_options INTERFACE -fsanitize=address,undefined)
endif()
