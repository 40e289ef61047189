# The Qt program: every ui/ folder of the core subsystems plus the UI-only folders. The painter
# of the print runs (src/printing/ui/paint) is its own library, zurozi_paint, linked here.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Network)
set(CMAKE_AUTOMOC ON)
zurozi_sources(GUI_UI_SOURCES UI
  src/logstore src/settings src/places src/entry src/printing src/views)
list(FILTER GUI_UI_SOURCES EXCLUDE REGEX "/src/printing/ui/paint/")
file(GLOB_RECURSE GUI_ONLY_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/widgets/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER GUI_ONLY_SOURCES EXCLUDE REGEX "/src/app/ZurozI\\.cpp$")
add_library(zurozi_gui STATIC ${GUI_UI_SOURCES} ${GUI_ONLY_SOURCES})
target_include_directories(zurozi_gui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zurozi_gui PUBLIC zurozi_core zurozi_paint Qt6::Widgets Qt6::PrintSupport Qt6::Network)
set_target_properties(zurozi_gui PROPERTIES AUTOMOC ON)
add_executable(ZurozI ${CMAKE_SOURCE_DIR}/src/app/ZurozI.cpp)
target_link_libraries(ZurozI PRIVATE zurozi_gui)
