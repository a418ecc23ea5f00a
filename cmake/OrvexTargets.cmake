# Warnings for the project's own code only.
set(ORVEX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual)
if(ORVEX_WARNINGS_AS_ERRORS)
  list(APPEND ORVEX_WARNINGS -Werror)
endif()

# orvex_library(NAME DIR [LIBS ...]): a static library of every .cpp under DIR
# (not descending into sub-folders that are libraries of their own).
function(orvex_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE_DIRS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.qrc)
  if(NOT srcs)
    # A layer with nothing in it yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  file(GLOB hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ORVEX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

include(GoogleTest)

# orvex_tests(DIR KIND LIBS...): one test executable per DIR/*_test.cpp.
# KIND is core (QCoreApplication) or gui (QApplication, offscreen platform).
function(orvex_tests dir kind)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    string(REPLACE "/" "_" prefix ${dir})
    set(target ${prefix}_${base})
    add_executable(${target} ${src})
    target_compile_options(${target} PRIVATE ${ORVEX_WARNINGS})
    target_link_libraries(${target} PRIVATE orvex_test_${kind} ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # ORVEX_FIXTURES and CI pass through from the caller's environment: the
    # tests find the public fixtures themselves (tests/support/TestSupport).
    set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;ORVEX_BIN=${CMAKE_BINARY_DIR}/bin")
    # One ctest entry per test case, so that a case that skips (a missing
    # fixture, a file system that cannot make a file read-only) is reported
    # as skipped, with its reason in the output, while the others of its
    # file pass. The cases are listed when ctest starts, not at build time.
    gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
  endforeach()
endfunction()
