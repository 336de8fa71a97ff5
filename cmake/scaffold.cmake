# The scaffold's output, built and walked, so that its templates never fall behind the kit and the
# scene library: at build time tools/new-module writes a module of each frame it has into a scratch
# tree (build/scaffold), the content build's own steps make their scenes and bundles into its
# content/ folder, and the modules are compiled into an app of their own (the app with every module
# and these three). The test Modules.ScaffoldBuildsAndWalks walks their scenarios in that app,
# holds them to the module dialect and the scene checks, and reads their bundles.
set(scaffold_root ${CMAKE_BINARY_DIR}/scaffold)
set(scaffold_tool ${CMAKE_SOURCE_DIR}/tools/new-module)
set(scaffold_templates ${CMAKE_SOURCE_DIR}/tools/module-template)
file(GLOB_RECURSE scaffold_inputs CONFIGURE_DEPENDS ${scaffold_templates}/*.in)
set(scaffold_content ${Python3_EXECUTABLE} ${content_tool} --root ${scaffold_root} --content ${scaffold_root}/content)
set(scaffold_srcs)
set(scaffold_stamps)
foreach(frame plain motor tabbed)
  set(rel experiments/physics/scaffold_${frame})
  set(dir ${scaffold_root}/${rel})
  # The C++ files the frame's templates write, named as the scaffold names them.
  file(GLOB cpp_templates RELATIVE ${scaffold_templates} CONFIGURE_DEPENDS
    ${scaffold_templates}/common/*.cpp.in ${scaffold_templates}/${frame}/*.cpp.in)
  set(cpp)
  foreach(t ${cpp_templates})
    get_filename_component(name ${t} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    list(APPEND cpp ${dir}/${name})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/scaffold/${frame}.stamp)
  add_custom_command(OUTPUT ${cpp} ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir} ${scaffold_root}/content/${rel}
    COMMAND ${Python3_EXECUTABLE} ${scaffold_tool} physics scaffold_${frame} --frame ${frame} --root ${scaffold_root}
    COMMAND ${scaffold_content} --scenes ${rel}
    COMMAND ${scaffold_content} --bundle ${rel}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${scaffold_tool} ${scaffold_inputs} ${scene_library} ${bundle_tools}
    COMMENT "Scaffolding a ${frame} module into build/scaffold"
    VERBATIM)
  list(APPEND scaffold_srcs ${cpp})
  list(APPEND scaffold_stamps ${stamp})
endforeach()
add_custom_target(scaffold_content DEPENDS ${scaffold_stamps})

file(GLOB app_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/quillet/*.cpp)
add_executable(quillet-scaffold ${app_srcs} ${scaffold_srcs})
target_compile_options(quillet-scaffold PRIVATE ${QUILLET_WARNINGS})
target_include_directories(quillet-scaffold PRIVATE ${scaffold_root})
target_compile_definitions(quillet-scaffold PRIVATE QUILLET_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The scaffold's modules are compiled in; the repository's own modules are not needed.
quillet_link_whole(quillet-scaffold "${QUILLET_BASE_LIBS}" engine_testing engine_window)
quillet_uses_content(quillet-scaffold)
add_dependencies(quillet-scaffold scaffold_content)
set_target_properties(quillet-scaffold PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_test(NAME Modules.ScaffoldBuildsAndWalks
  COMMAND ${Python3_EXECUTABLE} scripts/test_new_module.py $<TARGET_FILE:quillet-scaffold> ${scaffold_root}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# Three modules built and walked: started early so the run does not end waiting on it.
set_tests_properties(Modules.ScaffoldBuildsAndWalks PROPERTIES COST 100)
if(QUILLET_SANITIZE)
  # As for the window tests: the display's GL driver and its desktop bus are not ours to sanitize.
  set_tests_properties(Modules.ScaffoldBuildsAndWalks PROPERTIES ENVIRONMENT QUILLET_NO_WINDOW_RUNS=1)
endif()
