# Runs the built game on each start scene at the default window size with an empty cache and
# keeps the pictures it rasterised and the texts its first frames measured and drew: shipped
# beside the program, they let a first start draw its screens without loading the rasteriser or
# opening a font. A picture whose SVG changes later reads as stale there and is drawn afresh; the
# texts serve only fonts of the same bytes.
#   cmake -DPROGRAM=... -DWORK=... -DOUT=... -P art_seed.cmake
file(REMOVE_RECURSE ${WORK} ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(scene Selectgame Game Home BallPlay)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            XDG_CACHE_HOME=${WORK}/cache
            ${PROGRAM} --frames 30 --scene ${scene} --data-dir ${WORK}/data
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game could not draw ${scene} for the art seed (${status}): ${errors}")
  endif()
endforeach()
file(GLOB rasters ${WORK}/cache/puzzlepair/art/*.raster)
if(NOT rasters)
  message(FATAL_ERROR "the game rasterised no art for the seed")
endif()
if(NOT EXISTS ${WORK}/cache/puzzlepair/art/text.metrics)
  message(FATAL_ERROR "the game kept no texts for the seed")
endif()
file(COPY ${rasters} ${WORK}/cache/puzzlepair/art/text.metrics DESTINATION ${OUT})
file(REMOVE_RECURSE ${WORK})
