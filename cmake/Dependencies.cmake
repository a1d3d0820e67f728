# The libraries of packages.txt, grouped by who uses them.

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(GameLibraries REQUIRED
    glesv2 libpng libjpeg freetype2 harfbuzz icu-uc libplist-2.0 openssl libzip libcjson RapidJSON)
# Only their headers: the game loads them when it first needs them (platform/audio/MediaLibraries.h).
pkg_check_modules(MediaLibraries REQUIRED libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(DesktopLibraries REQUIRED sdl2 libcurl icu-i18n)

# Debian's own Python, because it is the one that sees Debian's Python packages.
find_program(MARVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB jdkCandidates /usr/lib/jvm/java-17-openjdk-*)
find_path(MARVANE_JDK include/jni.h PATHS ${jdkCandidates} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED)

# One set of include folders for all targets, so that they can share a precompiled header.
include_directories(${PROJECT_SOURCE_DIR}/src)
include_directories(SYSTEM ${GameLibraries_INCLUDE_DIRS} ${MediaLibraries_INCLUDE_DIRS} ${DesktopLibraries_INCLUDE_DIRS} ${MARVANE_JDK}/include
    ${MARVANE_JDK}/include/linux)

add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE ${GameLibraries_LINK_LIBRARIES} Threads::Threads)

add_library(desktop_libraries INTERFACE)
target_link_libraries(desktop_libraries INTERFACE ${DesktopLibraries_LINK_LIBRARIES})

add_link_options(-Wl,--as-needed)
