# The build manifest: the resource "buildmanifest" of the content pack, a JSON object of strings
# with the version (`git describe` of the source tree), the build time and the configuration.
#
# Included from content/CMakeLists.txt it gives SEEKSCAPE_BUILDMANIFEST_COMMAND (written into the
# pack each time the pack is assembled) and seekscape_add_buildmanifest_target(), a target that
# writes it again on every build, so the time and version follow the latest build. Run as a script
# (-P) it writes the file: -DSOURCE_DIR=... -DOUT=<file> -DCONFIGURATION=<name>.

if(CMAKE_SCRIPT_MODE_FILE)
  set(_version "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    # A build must not take the repository's index lock (other work in the checkout may hold it).
    set(ENV{GIT_OPTIONAL_LOCKS} 0)
    execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --always --dirty
                    WORKING_DIRECTORY "${SOURCE_DIR}"
                    OUTPUT_VARIABLE _version RESULT_VARIABLE _rc
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT _rc EQUAL 0)
      set(_version "")
    endif()
  endif()
  if(_version STREQUAL "")
    # Not a checkout (a source archive): the game's own default version stands in.
    set(_version "1.0e")
  endif()
  string(TIMESTAMP _time "%Y-%m-%d %H:%M")
  set(_configuration "${CONFIGURATION}")
  if(_configuration STREQUAL "")
    set(_configuration "none")
  endif()
  foreach(_value IN ITEMS _version _time _configuration)
    string(REPLACE "\\" "\\\\" ${_value} "${${_value}}")
    string(REPLACE "\"" "\\\"" ${_value} "${${_value}}")
  endforeach()
  set(_text "{\"version\": \"${_version}\", \"buildTime\": \"${_time}\", \"buildConfiguration\": \"${_configuration}\"}\n")
  set(_old "")
  if(EXISTS "${OUT}")
    file(READ "${OUT}" _old)
  endif()
  # Unchanged text leaves the file alone, so nothing that watches it is disturbed.
  if(NOT _old STREQUAL _text)
    get_filename_component(_dir "${OUT}" DIRECTORY)
    file(MAKE_DIRECTORY "${_dir}")
    file(WRITE "${OUT}" "${_text}")
  endif()
  return()
endif()

set(SEEKSCAPE_BUILDMANIFEST_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
set(SEEKSCAPE_BUILDMANIFEST_COMMAND
    "${CMAKE_COMMAND}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "-DOUT=${SEEKSCAPE_CONTENT_OUT}/Resources/buildmanifest.txt"
    "-DCONFIGURATION=$<LOWER_CASE:$<CONFIG>>"
    -P "${CMAKE_CURRENT_LIST_FILE}")

function(seekscape_add_buildmanifest_target)
  add_custom_target(seekscape_buildmanifest ALL
    COMMAND ${SEEKSCAPE_BUILDMANIFEST_COMMAND}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    COMMENT "Writing the build manifest"
    VERBATIM)
  # After the pack: assembling it starts from an empty folder.
  add_dependencies(seekscape_buildmanifest seekscape_content)
endfunction()
