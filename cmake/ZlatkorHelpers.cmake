# zlatkor_library(NAME <lib> [SOURCES_GLOB <glob>...] LIBS <deps>...)
# One static library per subsystem folder; sources are the folder's .cpp files
# unless a narrower glob is given.
function(zlatkor_library)
  cmake_parse_arguments(Z "" "NAME" "SOURCES_GLOB;EXCLUDE;LIBS" ${ARGN})
  # Resources go to the folder's main library only, not to one with a narrower glob.
  set(qrcs)
  if(NOT Z_SOURCES_GLOB)
    set(Z_SOURCES_GLOB *.cpp *.h)
    file(GLOB qrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  endif()
  set(globs)
  foreach(g ${Z_SOURCES_GLOB})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${g})
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  foreach(ex ${Z_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${Z_NAME} STATIC ${srcs} ${qrcs})
  target_include_directories(${Z_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${Z_NAME} PUBLIC ${Z_LIBS})
endfunction()

# zlatkor_tests(LIBS <deps>...): every tst_*.cpp of the current folder becomes
# one test program and one CTest test, run on the offscreen platform.
function(zlatkor_tests)
  cmake_parse_arguments(Z "" "" "LIBS" ${ARGN})
  get_filename_component(sub ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(t ${tests})
    get_filename_component(name ${t} NAME_WE)
    set(target ${sub}_${name})
    add_executable(${target} ${t})
    target_link_libraries(${target} PRIVATE zlatkor_test_support ${Z_LIBS} Qt6::Test)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${target} zlatkor_data)
    add_test(NAME ${sub}.${name} COMMAND ${target})
    set_tests_properties(${sub}.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ZLATKOR_TEMPLATE=${ZLATKOR_TEMPLATE_DIR}"
      TIMEOUT 600)
  endforeach()
endfunction()
