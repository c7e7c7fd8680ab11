# kv_add_gtest(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [OWN_PCH])
# One GoogleTest program; every test in it becomes a CTest test carrying the labels.
# Programs share the tests' precompiled header, except OWN_PCH ones (built with
# other code-generation settings, such as the Qt programs' position-independent
# code), which precompile the test headers for themselves. The record area test
# programs are made unity builds in tests/CMakeLists.txt.
function(kv_add_gtest)
  cmake_parse_arguments(A "OWN_PCH" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} kv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # GCC 12 reports out-of-bounds copies inside libstdc++'s string concatenation
  # of temporaries that cannot happen (the test tables build many such texts).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${A_NAME} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
  endif()
  if(A_OWN_PCH)
    target_precompile_headers(${A_NAME} PRIVATE ${KV_GTEST_PCH_HEADERS})
  elseif(TARGET kv_gtest_pch)
    target_precompile_headers(${A_NAME} REUSE_FROM kv_gtest_pch)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  gtest_discover_tests(${A_NAME}
    DISCOVERY_MODE PRE_TEST
    TEST_LIST ${A_NAME}_TESTS
    PROPERTIES TIMEOUT ${A_TIMEOUT}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Labels are set after discovery: a list handed through the discovery's properties
  # would keep only its first element.
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${A_NAME}_labels.cmake)
  file(WRITE ${labels_file}
    "if(${A_NAME}_TESTS)\n"
    "  set_tests_properties(\${${A_NAME}_TESTS} PROPERTIES LABELS \"${A_LABELS}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()

# kv_add_bench(NAME name SOURCES ... LIBS ...)
function(kv_add_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} benchmark::benchmark)
endfunction()

# kv_add_fuzz(NAME name SOURCES ... LIBS ...): a libFuzzer target named fuzz_<name>.
function(kv_add_fuzz)
  cmake_parse_arguments(A "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${A_NAME} ${A_SOURCES})
  target_link_libraries(fuzz_${A_NAME} PRIVATE ${A_LIBS})
  target_link_options(fuzz_${A_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()

# ---- build means: unity builds and shared precompiled headers ------------------------
# The record areas and the test programs are many small translation units that
# parse the same heavy headers; unity builds merge them (the record model one
# unit per folder, the test programs in batches) and the precompiled headers
# parse the common headers once per build.
option(KV_UNITY "Compile the record areas and the test programs as unity builds" ON)
set(KV_UNITY_BATCH_TESTS 8 CACHE STRING "Source files per unity batch of a test program")

# Optimised builds compile the record area code lighter: a record's own code is
# only constructors and calls into the compiled engine (which keeps the full
# optimisation and debug information of its library), and line tables are
# debug information enough for it. Debug builds (the sanitizer and fuzzing
# builds) are left as they are. The record precompiled header (kv_record_pch,
# domain/CMakeLists.txt) is built with the same options: GCC refuses a
# precompiled header made with other debug information or other predefined
# macros (-O1 -g1 in a Release build, which has no -g), and the units would
# then parse its headers again.
set(KV_RECORD_AREA_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1 -g1>)

# kv_record_area_build(target): build settings of the record model library.
# Its unity units are the groups its sources name (UNITY_GROUP, one per folder).
function(kv_record_area_build target)
  target_compile_options(${target} PRIVATE ${KV_RECORD_AREA_OPTIONS})
  if(KV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
  if(TARGET kv_record_pch)
    target_precompile_headers(${target} REUSE_FROM kv_record_pch)
  endif()
endfunction()

# kv_area_headers(target name folder): every header of a record area folder,
# as #include lines in <name>_headers.inc in the target's build folder, for
# the area's registration file (domain/registry/AreaRegistration.h). A header
# added to the folder is picked up when CMake runs again, which the build
# does by itself (CONFIGURE_DEPENDS); the file changes only when the list does.
function(kv_area_headers target name folder)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  list(SORT headers)
  set(content "// Made by the build (kv_area_headers): every header of ${folder}.\n")
  foreach(header IN LISTS headers)
    get_filename_component(file ${header} NAME)
    string(APPEND content "#include \"${file}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.inc CONTENT "${content}" @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
