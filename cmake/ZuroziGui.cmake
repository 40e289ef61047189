# The Qt program: every ui/ folder of the core subsystems plus the UI-only folders.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Network)
set(CMAKE_AUTOMOC ON)
zurozi_sources(GUI_UI_SOURCES UI
  src/logstore src/settings src/places src/entry src/printing)
file(GLOB_RECURSE GUI_ONLY_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/views/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER GUI_ONLY_SOURCES EXCLUDE REGEX "/src/app/main\\.cpp$")
if(GUI_UI_SOURCES OR GUI_ONLY_SOURCES)
  add_library(zurozi_gui STATIC ${GUI_UI_SOURCES} ${GUI_ONLY_SOURCES})
  target_include_directories(zurozi_gui PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(zurozi_gui PUBLIC zurozi_core Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  set_target_properties(zurozi_gui PROPERTIES AUTOMOC ON)
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
    add_executable(ZurozI ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
    target_link_libraries(ZurozI PRIVATE zurozi_gui)
  endif()
endif()
