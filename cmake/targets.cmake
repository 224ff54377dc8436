# The kinds of target that the folders' CMakeLists.txt files declare.
include(GoogleTest)

# The folders of src/, lowest first. A folder may use only those before it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt LAYERS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/layers.txt)

# Everything that a driver package holds; the folders add their files to it.
add_custom_target(driver_package ALL)
add_custom_target(companion_standins)
add_dependencies(driver_package companion_standins)
# Stand-ins for libraries of Windows itself, which scripts/wine.sh copies into each prefix.
add_custom_target(system_standins ALL)

# Adds each subfolder that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Sets `sources` to the .cpp files in and below the current folder.
macro(collect_sources)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
endmacro()

# Like collect_sources, but each folder's files become one translation unit, which compiles several times faster. Names
# in anonymous namespaces must therefore differ within a folder. CMake's own unity files hold absolute paths, which
# would keep checkouts from sharing a cache.
function(collect_sources_by_folder root)
    collect_sources()
    set(units)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH include ${PROJECT_SOURCE_DIR}/${root} ${source})
        cmake_path(GET include PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER all_of_${folder} unit)
        string(APPEND ${unit} "#include \"${include}\"\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${unit}.cpp CONTENT "${${unit}}")
    endforeach()
    list(TRANSFORM units REPLACE "(.+)" "${CMAKE_CURRENT_BINARY_DIR}/\\1.cpp" OUTPUT_VARIABLE sources)
    set(sources ${sources} PARENT_SCOPE)
endfunction()

# Gives a target its precompiled header. GCC never writes the same one twice, so ccache is given a checksum of what went
# into it instead.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set(inputs ${PROJECT_SOURCE_DIR}/src/platform/precompiled.h ${PROJECT_SOURCE_DIR}/src/platform/win32.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
    set(checksum ${ARGN})
    foreach(input IN LISTS inputs)
        file(SHA256 ${input} hash)
        list(APPEND checksum ${hash})
    endforeach()
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${checksum}")
endfunction()

# Sets `name` from the current folder's path below `root`: src/pages/fonts gives pages_fonts.
macro(name_after_folder root)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/${root} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
endmacro()

# A folder of the DLL: a static library that links the folders below it.
function(driver_folder)
    name_after_folder(src)
    collect_sources_by_folder(src)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM platform)
    target_link_libraries(${name} PUBLIC ${folders_so_far})
endfunction()

# A folder of stand-ins that runs inside the host or a test program: a static library that links the arguments.
function(standin_folder)
    name_after_folder(standins)
    collect_sources_by_folder(standins)
    add_library(standin_${name} STATIC ${sources})
    target_precompile_headers(standin_${name} REUSE_FROM platform)
    target_link_libraries(standin_${name} PUBLIC ${ARGN})
endfunction()

# A stand-in for a companion file of the driver, built into the package: companion_library(cvnetmon.d64 SOURCES...).
function(companion_library file)
    standin_library(${file} ${PACKAGE_DIR} companion_standins ${ARGN})
endfunction()

# A stand-in for a library of Windows itself: system_library(compstui.dll SOURCES...).
function(system_library file)
    standin_library(${file} ${PROJECT_BINARY_DIR}/bin/system32 system_standins ${ARGN})
endfunction()

function(standin_library file directory group)
    cmake_path(GET file STEM name)
    cmake_path(GET file EXTENSION extension)
    add_library(${name}_standin MODULE ${ARGN})
    set_target_properties(${name}_standin PROPERTIES
        OUTPUT_NAME ${name} SUFFIX ${extension} LIBRARY_OUTPUT_DIRECTORY ${directory} LINKER_LANGUAGE CXX)
    target_link_libraries(${name}_standin PRIVATE platform)
    target_link_options(${name}_standin PRIVATE -s)
    add_dependencies(${group} ${name}_standin)
endfunction()

# A folder of tests: one program, whose tests CTest runs through Wine, each in a process of its own.
#   LINK     the libraries under test
#   DEPENDS  targets that the tests load when they run
#   PACKAGE  the driver package that the tests install, when it is not this build's
function(test_folder)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" PACKAGE "LINK;DEPENDS")
    if(NOT arg_PACKAGE)
        set(arg_PACKAGE ${PACKAGE_DIR})
    endif()
    name_after_folder(tests)
    collect_sources()
    add_executable(${name}_tests ${sources} $<TARGET_OBJECTS:program_manifest>)
    target_precompile_headers(${name}_tests REUSE_FROM test_support)
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_LINK})
    add_dependencies(${name}_tests driver_data companion_standins system_standins ${arg_DEPENDS})
    set_target_properties(${name}_tests PROPERTIES
        CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/run-test;${arg_PACKAGE}")
    gtest_discover_tests(${name}_tests
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES LABELS ${folder} TIMEOUT 180)
endfunction()
