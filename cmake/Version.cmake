# The version is written once, in project(), and who makes the program once, here; the texts,
# the Windows resources and manifest, the metainfo, the packages and the tests are generated
# from these.
set(TOLVEX_APPLICATION_TITLE "Tolvex  ver ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
# Windows versions have four parts.
set(TOLVEX_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(TOLVEX_RELEASE_DATE 2026-12-13)
set(TOLVEX_PUBLISHER "The Tolvex developers")
# A placeholder until the project has a home of its own; the metainfo's screenshot URL hangs from it.
set(TOLVEX_HOMEPAGE "https://tolvex.example.org")
set(TOLVEX_COPYRIGHT "Copyright (c) 2026 ${TOLVEX_PUBLISHER}")

set(TOLVEX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tolvex_version.h.in ${TOLVEX_GENERATED_DIR}/tolvex_version.h @ONLY)
add_library(tolvex_version INTERFACE)
target_include_directories(tolvex_version INTERFACE ${TOLVEX_GENERATED_DIR})
