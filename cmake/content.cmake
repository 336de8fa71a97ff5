# The content the build makes, under build/content/ (QUILLET_CONTENT_DIR); none of it is kept in the
# repository:
#   experiments/<area>/<module>/scenes/  each module's scenes (and the kit's reference module's),
#                                        written by its scenes/make_scene.py
#   server/                              the development server's root: the hand-written files of
#                                        content/server/, the modules' bundles and pictures, the catalogue
#   resources/                           the app's own folder: the modules' videos, the labs' sounds,
#                                        the screen font, the pointer's pictures
# Each module has a command for its scenes and one for its bundle, so an edited scene source rebuilds
# its own module's content and the catalogue, nothing else. The steps are those of
# tools/make-bundles/make_demo_content.py, which also builds everything at once (into any folder).

set(QUILLET_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(content_tool ${CMAKE_SOURCE_DIR}/tools/make-bundles/make_demo_content.py)
set(make_content ${Python3_EXECUTABLE} ${content_tool} --content ${QUILLET_CONTENT_DIR})
set(content_stamps ${CMAKE_BINARY_DIR}/CMakeFiles/content)
file(GLOB scene_library CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/scenes/*.py)
set(bundle_tools ${content_tool} ${CMAKE_SOURCE_DIR}/tools/make-bundles/make_bundles.py
  ${CMAKE_SOURCE_DIR}/tools/make-bundles/vector_pictures.py ${CMAKE_SOURCE_DIR}/tools/quillet-server/make_demo_pictures.py)
set(server_files ${QUILLET_CONTENT_DIR}/server/files)

file(GLOB manifests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/experiments/*/*/module.json)
foreach(manifest ${manifests})
  get_filename_component(dir ${manifest} DIRECTORY)
  if(NOT EXISTS ${dir}/scenes/make_scene.py)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    message(FATAL_ERROR "${rel} has a module.json but no scenes/make_scene.py to write its scenes")
  endif()
endforeach()

# Every folder with a scene source: the modules, each with a bundle, and the kit's reference module.
file(GLOB scene_makers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/experiments/*/*/scenes/make_scene.py)
set(module_outputs)
set(bundle_outputs)
set(module_list)
foreach(maker ${scene_makers})
  get_filename_component(dir ${maker} DIRECTORY)
  get_filename_component(dir ${dir} DIRECTORY)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  list(APPEND QUILLET_CONTENT_MODULES ${rel})

  # The scene source, what it imports beside it and the hand-kept scenes it reads.
  file(GLOB scene_sources CONFIGURE_DEPENDS ${dir}/scenes/*.py ${dir}/scenes/*.json)
  set(stamp ${content_stamps}/${rel}/scenes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${make_content} --scenes ${rel}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${scene_sources} ${scene_library} ${content_tool}
    COMMENT "Generating the scenes of ${rel}"
    VERBATIM)
  list(APPEND module_outputs ${stamp})
  if(NOT EXISTS ${dir}/module.json)
    list(APPEND module_list "${rel}")
    continue()
  endif()

  # The bundle's name decides its file's name, so a manifest's edit configures again.
  set(manifest ${dir}/module.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  file(READ ${manifest} text)
  string(JSON bundle ERROR_VARIABLE error GET "${text}" bundle)
  if(error)
    message(FATAL_ERROR "${rel}/module.json: no bundle (${error})")
  endif()
  list(APPEND module_list "${rel} ${bundle}")
  set(outputs ${server_files}/bundles/${bundle}.bundle ${server_files}/icons/${bundle}.png
    ${server_files}/simulation/${bundle}.png)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${make_content} --bundle ${rel}
    DEPENDS ${stamp} ${manifest} ${bundle_tools}
    COMMENT "Packing the demo bundle ${bundle}"
    VERBATIM)
  list(APPEND module_outputs ${outputs})
  list(APPEND bundle_outputs ${outputs})
endforeach()

# The list of scene folders and bundles, rewritten only when it changes: a module gone takes its entry
# out of the catalogue and its scenes out of the content folder.
list(JOIN module_list "\n" module_text)
file(CONFIGURE OUTPUT ${content_stamps}/modules.txt CONTENT "${module_text}\n")

file(GLOB_RECURSE server_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/server
  ${CMAKE_SOURCE_DIR}/content/server/*)
set(server_outputs ${QUILLET_CONTENT_DIR}/server/subjects.json)
set(server_inputs)
foreach(f ${server_sources})
  list(APPEND server_outputs ${QUILLET_CONTENT_DIR}/server/${f})
  list(APPEND server_inputs ${CMAKE_SOURCE_DIR}/content/server/${f})
endforeach()
add_custom_command(OUTPUT ${server_outputs}
  COMMAND ${make_content} --server
  DEPENDS ${bundle_outputs} ${manifests} ${server_inputs} ${CMAKE_SOURCE_DIR}/content/demo/coming_soon.json
    ${content_stamps}/modules.txt ${bundle_tools}
  COMMENT "Writing the demo school's catalogue and server root"
  VERBATIM)

# The app's videos and sounds (resources/): each module's own media.py, gathered by
# make_demo_media.py, and the shared sounds of demo_media.py.
file(GLOB module_media CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/experiments/*/*/media.py)
set(media_stamp ${content_stamps}/media.stamp)
add_custom_command(OUTPUT ${media_stamp}
  COMMAND ${make_content} --media
  COMMAND ${CMAKE_COMMAND} -E touch ${media_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make-bundles/make_demo_media.py
    ${CMAKE_SOURCE_DIR}/tools/make-bundles/demo_media.py ${module_media}
    ${CMAKE_SOURCE_DIR}/tools/make-bundles/vector_pictures.py ${content_tool}
  COMMENT "Drawing the demo videos and synthesising the sounds"
  VERBATIM)

add_custom_target(content ALL DEPENDS ${module_outputs} ${server_outputs} ${media_stamp})

# The tests of the content itself: each module's built scenes pass the scene checks (layout,
# colliders, the scenes the manifest names, no part in the air), and the whole content made twice from the same sources,
# and made afresh against the build's own, is the same byte for byte.
function(quillet_content_tests)
  foreach(rel ${QUILLET_CONTENT_MODULES})
    get_filename_component(module ${rel} NAME)
    add_test(NAME Scenes.BuiltScenesPassTheChecks.${module}
      COMMAND ${Python3_EXECUTABLE} tools/scenes/check.py --content ${QUILLET_CONTENT_DIR} ${rel}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  endforeach()
  # The scene library's back-corner rule: a lab's control or text where the app's Back button lies.
  add_test(NAME Scenes.TheBackCornerStaysFree
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_layout.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The scene library's meshes: closed, facing out, glass as thick as asked, the same bytes each run.
  add_test(NAME Scenes.GeometryMakesSoundMeshes
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_geometry.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The screen builders the labs share: what the browser chrome draws over what and wires to, the
  # clear inference tray.
  add_test(NAME Scenes.TheSharedScreenBuildersWireWhatTheyDraw
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_builders.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The kit parts drawn at their real size: the capsule along the mesh, what they carry unscaled.
  add_test(NAME Scenes.RealSizePartsFitTheirMesh
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_realsize.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The tours' builders: where a guided mode shows its cards, what a tour's buttons call, the
  # camera lesson's hints and the part labels.
  add_test(NAME Scenes.TheToursWireWhatTheyShow
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_tours.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The resting check itself, on planted scenes.
  add_test(NAME Scenes.TheRestingCheckFindsPartsInTheAir
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_support.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The structural diff the scene library's changes are checked with, on planted scenes.
  add_test(NAME Scenes.TheStructuralDiffShowsWhatChanged
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_structural_diff.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The bench builders: the first-visit views, the card tour, a side panel's readings, roads and a
  # mirror's rays.
  add_test(NAME Scenes.TheBenchBuildersWireAndPlaceTheirParts
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_bench_builders.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The parts a topic browser's step awaits: what their clickable reports, the clip a click plays.
  add_test(NAME Scenes.TopicPartsPlayAndGoBack
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_topicparts.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The props a bench shapes for itself (a clicked part's unit box, an ellipsoid, an emitter) and the
  # classroom skeleton's bones by the paths its clips name.
  add_test(NAME Scenes.ThePropsFitTheirMeshes
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_props.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The small bench pieces: the views round a bench, particle emitters, a tour hint's button, a state's
  # events with their arguments.
  add_test(NAME Scenes.TheBenchPiecesAreWhatTheyAskFor
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_bench_pieces.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The bench pieces shaped by a little arithmetic: the tracks' centre lines and finish, a stroke's
  # path, a water slide's points, the magnetic field's circuit benches, an inverted picture.
  add_test(NAME Scenes.TheBenchPiecesTakeTheirShape
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_physics_pieces.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The question panels and the corner-placed controls: what each button sets or calls, where each sits.
  add_test(NAME Scenes.TheQuestionPanelsWireTheirButtons
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_questions.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # Bench apparatus: the crane's lifts, Newton's cradle, the meters' needles, the tags, the everyday
  # objects and the draggable protractor.
  add_test(NAME Scenes.TheBenchApparatusHoldsTogether
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_bench_apparatus.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The task bench's builders: a tube rack of any length stands whole, a task names its performer.
  add_test(NAME Scenes.TheTaskBenchBuildersStandAndName
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_taskbench.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The orbit camera of the zoom-slider benches: the slider's range and call reach its orbit.
  add_test(NAME Scenes.TheOrbitCameraZoomsByItsSlider
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_orbitcam.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The optical bench: its scale's ticks long and short where asked, a dragged stand caught by its parts.
  add_test(NAME Scenes.TheOpticalBenchIsMarkedAndItsStandsCaught
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_optical_bench.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The tick-box toggle: its tick is what it shows, in its group or calling its method as given.
  add_test(NAME Scenes.TheTickBoxShowsItsTickAndJoinsWhatItIsGiven
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_tickbox.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # A bench's screen pieces: a reading bar takes no input, a bench canvas keeps its captions legible.
  add_test(NAME Scenes.TheBenchScreensLockTheirBarsAndKeepCaptionsLegible
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_screens.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # A label on a white card: the card as wide as the longest line, as tall as the lines, behind them.
  add_test(NAME Scenes.ALabelsCardFitsItsWords
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_labels.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The view switch named by its poses: each button glides the camera to its own view.
  add_test(NAME Scenes.TheViewSwitchGlidesToEachPose
    COMMAND ${Python3_EXECUTABLE} tools/scenes/test_camera.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

  # Each module's videos and sounds gathered from its folder; clashing or unsafe names refused.
  add_test(NAME DemoContent.ModulesMediaIsGatheredSafely
    COMMAND ${Python3_EXECUTABLE} tools/make-bundles/test_media.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # Each lab's icon shows what the lab is about: none falls back to its subject's, each draws inside its tile.
  add_test(NAME DemoContent.EachLabHasAMotifThatFitsItsTile
    COMMAND ${Python3_EXECUTABLE} tools/make-bundles/test_motifs.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  add_test(NAME DemoContent.SameBytesEveryBuild
    COMMAND ${Python3_EXECUTABLE} tools/make-bundles/same_twice.py --built ${QUILLET_CONTENT_DIR}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # It builds the content again from nothing, the suite's longest test by far: a high cost has ctest
  # start it first rather than last, where the whole run would wait on it alone.
  set_tests_properties(DemoContent.SameBytesEveryBuild PROPERTIES COST 1000)
  # These read sources and built content only, never a compiled program of ours, so the sanitized
  # pass leaves them out (label "sources"): running them twice finds nothing new.
  get_property(content_tests DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
  list(FILTER content_tests INCLUDE REGEX "^(Scenes|DemoContent)\\.")
  set_tests_properties(${content_tests} PROPERTIES LABELS sources)
endfunction()

# Programs and tests that read the built content: they know where it is and build it first.
function(quillet_uses_content target)
  target_compile_definitions(${target} PRIVATE QUILLET_CONTENT_DIR="${QUILLET_CONTENT_DIR}")
  add_dependencies(${target} content)
endfunction()
