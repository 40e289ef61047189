# The picture layer (src/platform/picture): BMP through Qt, JPEG through libjpeg, WMF through
# libwmf and EMF through libemf2svg, both drawn as SVG by Qt SVG. QtGui only, no widgets, so
# that the print painter and zurozi-cli use it headless like the program does.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBWMF REQUIRED IMPORTED_TARGET libwmf)
# libemf2svg ships no pkg-config file: its header and library are found directly.
find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_library(EMF2SVG_LIBRARY emf2svg REQUIRED)
file(GLOB ZUROZI_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/picture/*.cpp)
add_library(zurozi_picture STATIC ${ZUROZI_PICTURE_SOURCES})
target_include_directories(zurozi_picture PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(zurozi_picture PRIVATE ${EMF2SVG_INCLUDE_DIR})
target_link_libraries(zurozi_picture PUBLIC zurozi_core Qt6::Gui Qt6::Svg JPEG::JPEG
                      PRIVATE PkgConfig::LIBWMF ${EMF2SVG_LIBRARY})
