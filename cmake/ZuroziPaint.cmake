# The painter of the print runs' display lists (src/printing/ui/paint): QtGui and libjpeg
# only, so that zurozi-cli renders PDFs headless; the program links the same library.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(JPEG REQUIRED)
file(GLOB ZUROZI_PAINT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/printing/ui/paint/*.cpp)
add_library(zurozi_paint STATIC ${ZUROZI_PAINT_SOURCES})
target_include_directories(zurozi_paint PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zurozi_paint PUBLIC zurozi_core Qt6::Gui JPEG::JPEG)
target_link_libraries(zurozi-cli PRIVATE zurozi_paint)
