# Collects every .cpp file below `folder` into `out`. The files of one folder are compiled together, a
# few at a time, so that their common headers are read once: this makes a clean build about four times
# quicker. Names in unnamed namespaces must therefore differ between the files of a folder.
function(gubblefin_sources out folder)
  set(batch_size 8)
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  set(units "")
  foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH parent)
    string(MAKE_C_IDENTIFIER ${parent} group)
    list(APPEND seen_${group} ${file})
    list(LENGTH seen_${group} count)
    math(EXPR batch "(${count} - 1) / ${batch_size}")
    list(APPEND units ${group}_${batch})
    string(APPEND text_${group}_${batch} "#include \"${file}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)

  set(sources "")
  foreach(unit IN LISTS units)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}")
    list(APPEND sources ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
add_compile_options(-Wno-subobject-linkage)

# The whole program but for `main`. The app's subsystems call each other, so they are linked as a group.
add_library(gubblefin_all INTERFACE)

# gubblefin_subsystem(<folder> [<third-party library>...])
function(gubblefin_subsystem name)
  gubblefin_sources(sources ${name})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_property(GLOBAL APPEND PROPERTY GUBBLEFIN_SUBSYSTEMS ${name})
  endif()
endfunction()
