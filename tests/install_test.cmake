# Installs the build into PREFIX and runs the installed gunline --check-assets from a folder
# that is neither the source nor the build, then looks at what was installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/gunline share/gunline/templates/Hero.json share/applications/gunline.desktop
          share/metainfo/gunline.metainfo.xml share/icons/hicolor/48x48/apps/gunline.png
          share/icons/hicolor/128x128/apps/gunline.png share/icons/hicolor/256x256/apps/gunline.png
          share/icons/hicolor/scalable/apps/gunline.svg share/man/man6/gunline.6)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/share/man/man6/gunline.6" man)
if(NOT man MATCHES "check\\\\-assets")
  message(FATAL_ERROR "the manual page lacks the options of --help")
endif()

file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GUNLINE_ASSETS
                        "XDG_DATA_HOME=${PREFIX}/data" "XDG_STATE_HOME=${PREFIX}/state"
                        "${PREFIX}/bin/gunline" --check-assets --verbose
                WORKING_DIRECTORY "${PREFIX}/elsewhere"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "no problems")
  message(FATAL_ERROR "the installed game's check failed (${rc}):\n${out}\n${err}")
endif()
# The log (--verbose) names the content folder the game read.
file(READ "${PREFIX}/state/gunline/log.txt" log)
if(NOT log MATCHES "assets from ${PREFIX}/share/gunline")
  message(FATAL_ERROR "the installed game did not read its installed content:\n${log}")
endif()
message(STATUS "installed and checked: ${out}")
