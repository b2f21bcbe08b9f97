# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later

# The build for Windows (the windows preset, with the toolchain file beside this one): one
# executable that needs only the system's DLLs, the same bytes from every build of one commit, and
# suites that run under Wine.

# Windows gives a file's version as four numbers, 1.9.0.0 for 1.9b: the executable's resources
# and the installer's properties carry it.
set(KALMENAR_VERSION_WINDOWS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")

# The C++ and thread runtimes linked in; no link time in the headers, no build directory in the
# code; a release build's executables stripped.
add_link_options(-static -Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

# Qt's Polish catalogue from the build machine's Qt, to be built into the program.
find_path(KALMENAR_QT_TRANSLATIONS qtbase_pl.qm
          PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# ctest runs the suites through Wine, in a prefix of this build's own.
set(KALMENAR_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/wine/wine-run ${KALMENAR_WINE_PREFIX})

# The linker's map of the program, from which the downloads' notices learn what it links.
set(KALMENAR_LINK_MAP ${PROJECT_BINARY_DIR}/kalmenar.map)

# Where the downloads say the source is: the package's home page. And the date make windows gives
# them, with which their check writes them again.
set(KALMENAR_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")

# The downloads, beside the build: the portable zip and the installer.
set(KALMENAR_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/kalmenar-${KALMENAR_VERSION}-windows-x86_64.zip)
set(KALMENAR_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/kalmenar-${KALMENAR_VERSION}-setup.exe)
