# The heavy library headers most files reach, compiled once per library instead of once per file.
# JSON stays: the log's values only declare it, but most game files read authored fields through
# it (a component's Deserialize), and those would each parse it again.
set(SEEKSCAPE_PCH <nlohmann/json.hpp> <fmt/format.h> <functional> <memory> <string> <string_view>
    <unordered_map> <variant> <vector>)

# Each source folder is one library made of every .cpp below it, so a new file needs no CMake edit.
function(seekscape_glob_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE seekscape_options)
  target_precompile_headers(${name} PRIVATE ${SEEKSCAPE_PCH})
endfunction()

# Component and asset types register themselves from static initialisers; whole-archive linking
# keeps those objects in every executable (the showcase library brings the game and the engine).
set(SEEKSCAPE_LIBS "$<LINK_LIBRARY:WHOLE_ARCHIVE,seekscape_showcase>")

# The same archives, whole, in one shared library; its users get the headers and the libraries the
# archives need, and link only their own code.
macro(seekscape_shared_runtime)
  file(WRITE "${CMAKE_BINARY_DIR}/seekscape_runtime.cpp" "// The runtime is its archives.\n")
  add_library(seekscape_runtime SHARED "${CMAKE_BINARY_DIR}/seekscape_runtime.cpp")
  target_link_libraries(seekscape_runtime
    PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,seekscape_showcase>" seekscape_options
    PUBLIC nlohmann_json::nlohmann_json fmt::fmt Threads::Threads
           PkgConfig::SDL2 ICU::uc ICU::i18n CURL::libcurl ${CMAKE_DL_LIBS})
  target_include_directories(seekscape_runtime PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/game")
  set_target_properties(seekscape_runtime PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
  set(SEEKSCAPE_LIBS seekscape_runtime)
endmacro()

# One test executable per sub-folder of a test tree (tests/engine/core -> test_engine_core); files
# directly in the tree make one more (tests/e2e/*.cpp -> test_e2e).
function(seekscape_add_test_exe exe label)
  add_executable(${exe} ${ARGN})
  seekscape_add_asan_defaults(${exe})
  target_link_libraries(${exe} PRIVATE ${SEEKSCAPE_LIBS} seekscape_testkit GTest::gtest GTest::gmock seekscape_options)
  target_compile_definitions(${exe} PRIVATE
    SEEKSCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SEEKSCAPE_CONTENT_DIR="${SEEKSCAPE_CONTENT_OUT}"
    SEEKSCAPE_BINARY="$<TARGET_FILE:seekscape>"
    SEEKSCAPE_TOVIMARSDK="$<TARGET_FILE:tovimarsdk>")
  add_dependencies(${exe} seekscape_content seekscape tovimarsdk)
  # The test programs compile with the same flags: the first makes the precompiled header (with
  # GoogleTest), the others reuse it; the content generator's tests get SDL's flags (_REENTRANT,
  # _DEFAULT_SOURCE) and make their own.
  get_property(_pch_owner GLOBAL PROPERTY SEEKSCAPE_TEST_PCH)
  if(_pch_owner AND NOT exe STREQUAL "test_engine_contentgen")
    target_precompile_headers(${exe} REUSE_FROM ${_pch_owner})
  else()
    target_precompile_headers(${exe} PRIVATE ${SEEKSCAPE_PCH} <gtest/gtest.h> <gmock/gmock.h>)
    if(NOT _pch_owner AND NOT exe STREQUAL "test_engine_contentgen")
      set_property(GLOBAL PROPERTY SEEKSCAPE_TEST_PCH ${exe})
    endif()
  endif()
  # Every parameterized suite names its cases itself (testkit/ParamName.h): the test name is that
  # name, not the parameter's printed bytes.
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TRUE
    PROPERTIES LABELS "${label}" ENVIRONMENT "SEEKSCAPE_TEST=1")
  if(label IN_LIST SEEKSCAPE_THREADED_SUITES)
    # The label "threaded" goes on after discovery: a list cannot pass through its PROPERTIES.
    set(_labels "${CMAKE_CURRENT_BINARY_DIR}/${exe}_threaded.cmake")
    file(WRITE "${_labels}" "foreach(_t IN LISTS ${exe}_TESTS)\n"
      "  set_tests_properties(\"\${_t}\" PROPERTIES LABELS \"${label};threaded\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_labels}")
    add_dependencies(seekscape_threaded_suites ${exe})
  endif()
endfunction()

function(seekscape_test_folders tree)
  file(GLOB _top CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${tree}/*.cpp")
  if(_top)
    seekscape_add_test_exe("test_${tree}" "${tree}" ${_top})
  endif()
  file(GLOB _dirs LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${tree}/*")
  foreach(_dir IN LISTS _dirs)
    if(IS_DIRECTORY "${_dir}")
      file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${_dir}/*.cpp")
      if(_srcs)
        get_filename_component(_leaf "${_dir}" NAME)
        seekscape_add_test_exe("test_${tree}_${_leaf}" "${tree}_${_leaf}" ${_srcs})
      endif()
    endif()
  endforeach()
endfunction()
