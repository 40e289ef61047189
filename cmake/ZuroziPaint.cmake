# The painter of the print runs' display lists (src/printing/ui/paint): QtGui and the picture
# layer only, so that zurozi-cli renders PDFs headless; the program links the same library.
find_package(Qt6 REQUIRED COMPONENTS Gui)
file(GLOB ZUROZI_PAINT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/printing/ui/paint/*.cpp)
add_library(zurozi_paint STATIC ${ZUROZI_PAINT_SOURCES})
target_include_directories(zurozi_paint PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zurozi_paint PUBLIC zurozi_core zurozi_picture Qt6::Gui)
target_link_libraries(zurozi-cli PRIVATE zurozi_paint)
