# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# -fnon-call-exceptions lets a processor fault unwind like a C++ exception (src/platform/fault_guard.h).
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-fnon-call-exceptions>")
add_compile_definitions(UNICODE _UNICODE NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601)
add_link_options(-static LINKER:--no-insert-timestamp)

if(CHECKED)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O0;-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    # When it optimises, GCC 12 gives these warnings for correct uses of std::wstring.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O2;-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overread>")
endif()

# Relative paths let checkouts share a cache and keep this machine's folders out of the binaries.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_DIR=${PROJECT_SOURCE_DIR}/build/ccache CCACHE_TEMPDIR=${PROJECT_BINARY_DIR}/ccache-temp
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})

set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
