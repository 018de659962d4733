# How every target of the project is made.

# Sources are UTF-8; the texts that they hold are windows-1251 in the program.
# GCC 12 sees overlapping copies in plain std::string concatenation, hence -Wno-restrict.
add_compile_options(-fexec-charset=windows-1251 -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -Wno-restrict)

# Includes are written from source/ down, those of embedded texts too.
add_library(velmarion_options INTERFACE)
target_include_directories(velmarion_options INTERFACE ${PROJECT_SOURCE_DIR}/source ${PROJECT_BINARY_DIR}/embedded)
target_link_libraries(velmarion_options INTERFACE fmt::fmt Threads::Threads)
if(VELMARION_SANITIZERS)
  target_compile_options(velmarion_options INTERFACE -fsanitize=${VELMARION_SANITIZERS} -fno-sanitize-recover=all
                                                     -fno-omit-frame-pointer)
  target_link_options(velmarion_options INTERFACE -fsanitize=${VELMARION_SANITIZERS})
endif()

# The C++ sources of the current folder and its sub-folders. A samples/ folder holds programs for the judge, not ours.
function(velmarion_find_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(folder samples ${ARGN})
    list(FILTER sources EXCLUDE REGEX "(^|/)${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velmarion_library(NAME [USES target...] [EXCEPT sub-folder...]): the current folder as one static library.
function(velmarion_library name)
  cmake_parse_arguments(ARG "" "" "USES;EXCEPT" ${ARGN})
  velmarion_find_sources(sources ${ARG_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC velmarion_options ${ARG_USES})
endfunction()

# velmarion_embed(GLOB...): makes each file available as a string literal, by #include "<its path in source/>.inc".
function(velmarion_embed)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(file ${files})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/source ${file})
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
  endforeach()
endfunction()

# velmarion_embed_table(TABLE GLOB...): makes the files the rows {"file name", "text"} of one table, by
# #include "<the current folder's path in source/>/TABLE.inc".
function(velmarion_embed_table table)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(file ${files})
    cmake_path(GET file FILENAME name)
    file(READ ${file} text)
    string(APPEND rows "{\"${name}\", R\"embedded(${text})embedded\"},\n")
  endforeach()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/source ${CMAKE_CURRENT_SOURCE_DIR})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${folder}/${table}.inc CONTENT "@rows@" @ONLY)
endfunction()

# velmarion_tests(NAME [USES target...] [EXCEPT sub-folder...]): the current folder as one GoogleTest program.
function(velmarion_tests name)
  cmake_parse_arguments(ARG "" "" "USES;EXCEPT" ${ARGN})
  velmarion_find_sources(sources ${ARG_EXCEPT})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main ${ARG_USES})
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
