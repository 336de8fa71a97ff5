# Experiment modules: each folder experiments/<area>/<module>/ is its own library, module_<module>,
# linking only the kit, the framework and the engine. A module's folder holds a CMakeLists.txt of one
# line, `quillet_module(<module>)`; the folders are found by glob, so no list here names them.
#
# The build fails when a module's file includes another module's header (or the kit's includes a
# module's): each module target first runs check_includes.cmake over its own files.

set_property(GLOBAL PROPERTY QUILLET_MODULE_LIBS "")

function(quillet_include_check target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DDIR=${rel} -DSTAMP=${stamp}
      -P ${CMAKE_SOURCE_DIR}/experiments/kit/cmake/check_includes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/experiments/kit/cmake/check_includes.cmake
    COMMENT "Checking that ${rel} includes no other module")
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

function(quillet_module name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT name STREQUAL folder)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: quillet_module(${name}) must name its folder (${folder})")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target module_${name})
  add_library(${target} STATIC ${srcs})
  # The module's headers declare the registration helpers without the registry's codecs (the JSON
  # library's header costs seconds a file); its Register.cpp, which calls them, gets the registry whole.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Register.cpp)
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/Register.cpp PROPERTIES
      COMPILE_OPTIONS "-include;${CMAKE_SOURCE_DIR}/engine/reflect/Reflect.h")
  endif()
  target_compile_options(${target} PRIVATE ${QUILLET_WARNINGS})
  target_link_libraries(${target} PUBLIC experiments_kit framework engine)
  quillet_include_check(${target} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QUILLET_MODULE_LIBS ${target})
endfunction()

if(TARGET experiments_kit)
  quillet_include_check(experiments_kit ${CMAKE_SOURCE_DIR}/experiments/kit)
endif()

file(GLOB module_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/experiments/*/*)
foreach(dir ${module_dirs})
  if(NOT IS_DIRECTORY ${dir} OR dir MATCHES "/experiments/kit/")
    continue()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  if(EXISTS ${dir}/CMakeLists.txt)
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
  else()
    file(GLOB_RECURSE stray CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(stray)
      get_filename_component(folder ${dir} NAME)
      message(FATAL_ERROR "${rel} has sources but no CMakeLists.txt; add one holding the line: quillet_module(${folder})")
    endif()
  endif()
endforeach()
get_property(QUILLET_MODULE_LIBS GLOBAL PROPERTY QUILLET_MODULE_LIBS)

# The check itself refuses a sibling's header and a relative path out of the folder.
foreach(case "a;a/A.h includes \"experiments/chemistry/b/B.h\"" "b;b/B.h includes \"../a/A.h\"")
  list(GET case 0 m)
  list(GET case 1 expected)
  add_test(NAME ModuleIncludes.RefusesSiblingHeaders_${m}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/fixtures/kit/includes
      -DDIR=experiments/chemistry/${m} -P ${CMAKE_SOURCE_DIR}/experiments/kit/cmake/check_includes.cmake)
  set_tests_properties(ModuleIncludes.RefusesSiblingHeaders_${m} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endforeach()
