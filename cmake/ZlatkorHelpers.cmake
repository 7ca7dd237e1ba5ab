# Compile options of every target of the project: a strict warning set, Qt's safety switches,
# and with ZLATKOR_WERROR (CI) every warning an error.
add_library(zlatkor_options INTERFACE)
target_compile_options(zlatkor_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wno-missing-field-initializers # a partly given aggregate ({text, date}) is meant so
  $<$<BOOL:${ZLATKOR_WERROR}>:-Werror>)
target_compile_definitions(zlatkor_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# zlatkor_library(NAME <lib> SOURCES <files>... LIBS <deps>...)
# One static library; its sources are listed, so a new file is never silently left out.
function(zlatkor_library)
  cmake_parse_arguments(Z "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${Z_NAME} STATIC ${Z_SOURCES})
  target_include_directories(${Z_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${Z_NAME} PUBLIC ${Z_LIBS} PRIVATE zlatkor_options)
endfunction()

# zlatkor_program(NAME <program> SOURCES <files>... LIBS <deps>...)
function(zlatkor_program)
  cmake_parse_arguments(Z "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${Z_NAME} ${Z_SOURCES})
  target_link_libraries(${Z_NAME} PRIVATE ${Z_LIBS} zlatkor_options)
endfunction()

# zlatkor_tests(TESTS <tst_name>... LIBS <deps>...): each tst_<name>.cpp of the current folder
# becomes one test program and one CTest test "<folder>.<name>", run on the offscreen platform.
function(zlatkor_tests)
  cmake_parse_arguments(Z "" "" "TESTS;LIBS" ${ARGN})
  get_filename_component(sub ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(name ${Z_TESTS})
    set(target ${sub}_${name})
    add_executable(${target} ${name}.cpp)
    target_link_libraries(${target} PRIVATE zlatkor_test_support ${Z_LIBS} Qt6::Test zlatkor_options)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${target} zlatkor_data)
    add_test(NAME ${sub}.${name} COMMAND ${target})
    set_tests_properties(${sub}.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ZLATKOR_TEMPLATE=${ZLATKOR_TEMPLATE_DIR};${ZLATKOR_TEST_ENVIRONMENT}"
      TIMEOUT 600)
  endforeach()
endfunction()
