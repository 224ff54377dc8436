# What the build takes from Debian's packages (scripts/packages.sh installs them).
find_program(PYTHON python3 REQUIRED)
find_library(ZLIB_LIBRARY libz.a REQUIRED)

# Boost is reached through a folder of its own: /usr/include would bring the Linux C library's headers with it.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/boost-include)
file(CREATE_LINK /usr/include/boost ${PROJECT_BINARY_DIR}/boost-include/boost SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/boost-include)
add_compile_definitions(BOOST_REGEX_STANDALONE)

set(GOOGLETEST_DIR /usr/src/googletest/googletest)
add_library(gtest STATIC EXCLUDE_FROM_ALL ${GOOGLETEST_DIR}/src/gtest-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${GOOGLETEST_DIR}/include PRIVATE ${GOOGLETEST_DIR})
target_compile_options(gtest PRIVATE -w -fno-sanitize=undefined)
