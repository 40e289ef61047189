# The starter master place-name list ZurozI.JCD, built beside the programs: the 47 prefectures
# written by hand in data/prefectures.csv, the JCC/JCG list of data/jcc-jcg.csv (prefectures
# again with 48 小笠原, every city, ward and gun; a prefecture given twice becomes one entry),
# and the DX entities of the country file cty.dat (Debian package hamradio-files) when it is
# installed.
set(ZUROZI_CTY_FILE /usr/share/hamradio-files/cty.dat CACHE FILEPATH
    "Country file whose DX entities go into the starter place-name list")
set(ZUROZI_PREFECTURES ${CMAKE_SOURCE_DIR}/data/prefectures.csv)
set(ZUROZI_JCC_JCG ${CMAKE_SOURCE_DIR}/data/jcc-jcg.csv)
set(ZUROZI_MASTER_PLACES ${CMAKE_BINARY_DIR}/ZurozI.JCD)

set(cty_args)
set(cty_depends)
if(EXISTS ${ZUROZI_CTY_FILE})
  set(cty_args --cty ${ZUROZI_CTY_FILE})
  set(cty_depends ${ZUROZI_CTY_FILE})
else()
  message(WARNING "${ZUROZI_CTY_FILE} not found (package hamradio-files): "
                  "the starter place-name list holds the prefectures only")
endif()

add_custom_command(
  OUTPUT ${ZUROZI_MASTER_PLACES}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZUROZI_MASTER_PLACES}
  COMMAND zurozi-cli places build ${ZUROZI_MASTER_PLACES} --from ${ZUROZI_PREFECTURES}
          --from ${ZUROZI_JCC_JCG} ${cty_args}
  DEPENDS zurozi-cli ${ZUROZI_PREFECTURES} ${ZUROZI_JCC_JCG} ${cty_depends}
  COMMENT "Building the starter place-name list ZurozI.JCD"
  VERBATIM)
add_custom_target(zurozi_master_places ALL DEPENDS ${ZUROZI_MASTER_PLACES})
install(FILES ${ZUROZI_MASTER_PLACES} DESTINATION share/zurozi)
