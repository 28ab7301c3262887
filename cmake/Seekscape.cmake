# Each source folder is one library made of every .cpp below it, so a new file needs no CMake edit.
function(seekscape_glob_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE seekscape_options)
endfunction()

# Component and asset types register themselves from static initialisers; whole-archive linking
# keeps those objects in every executable.
set(SEEKSCAPE_LIBS "$<LINK_LIBRARY:WHOLE_ARCHIVE,seekscape_game>")

# One test executable per sub-folder of a test tree (tests/engine/core -> test_engine_core).
function(seekscape_test_folders tree)
  file(GLOB _dirs LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${tree}/*")
  foreach(_dir IN LISTS _dirs)
    if(IS_DIRECTORY "${_dir}")
      file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${_dir}/*.cpp")
      if(_srcs)
        get_filename_component(_leaf "${_dir}" NAME)
        set(_exe "test_${tree}_${_leaf}")
        add_executable(${_exe} ${_srcs})
        target_link_libraries(${_exe} PRIVATE ${SEEKSCAPE_LIBS} seekscape_testkit GTest::gtest GTest::gmock seekscape_options)
        target_compile_definitions(${_exe} PRIVATE
          SEEKSCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
          SEEKSCAPE_CONTENT_DIR="${SEEKSCAPE_CONTENT_OUT}"
          SEEKSCAPE_BINARY="$<TARGET_FILE:seekscape>")
        add_dependencies(${_exe} seekscape_content)
        gtest_discover_tests(${_exe} DISCOVERY_TIMEOUT 60
          PROPERTIES LABELS "${tree}_${_leaf}" ENVIRONMENT "SEEKSCAPE_TEST=1")
      endif()
    endif()
  endforeach()
endfunction()
