# Copies the shared generated folder into one build's content pack. It holds the lock the
# generator takes while it swaps a new folder in, so the copy never sees half of one.
get_filename_component(SRC "${SRC}" ABSOLUTE)
get_filename_component(_parent "${SRC}" DIRECTORY)
if(IS_DIRECTORY "${_parent}")
  file(LOCK "${SRC}.lock" GUARD PROCESS TIMEOUT 600)
  if(EXISTS "${SRC}")
    file(COPY "${SRC}/" DESTINATION "${DST}" PATTERN ".contentgen-stamp" EXCLUDE)
  endif()
  file(LOCK "${SRC}.lock" RELEASE)
endif()
