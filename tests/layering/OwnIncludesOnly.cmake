# cmake -DDIR=<folder of src> -P OwnIncludesOnly.cmake
# Fails when a file of DIR includes one of the program's headers from another
# folder ("config/CameraConfig.h" in src/catalogue): a folder at the bottom of
# the layers includes nothing of the others. System and library headers (<...>)
# are not looked at.
get_filename_component(folder "${DIR}" NAME)
file(GLOB files "${DIR}/*.h" "${DIR}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "found no files in ${DIR}; the check cannot tell")
endif()
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"${folder}/")
      string(APPEND faults "  ${file}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${folder} includes headers of other folders:\n${faults}")
endif()
