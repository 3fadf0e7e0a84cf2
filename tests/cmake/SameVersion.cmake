# Fails unless the Debian changelog's top entry and the AppStream data's newest release
# carry VERSION, the project's version, which the program and the package take.
# Usage: cmake -DVERSION=1.0.0 -DCHANGELOG=changelog -DMETAINFO=app.metainfo.xml
#              -P SameVersion.cmake

file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
string(REGEX MATCH "^[^ ]+ \\(([^)]*)\\)" entry "${top}")
set(changelog_version "${CMAKE_MATCH_1}")

# Releases are listed newest first.
file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "<release[ \t\r\n][^>]*version=\"([^\"]*)\"" release "${metainfo}")
set(metainfo_version "${CMAKE_MATCH_1}")

set(differing "")
if(NOT changelog_version STREQUAL VERSION)
  string(APPEND differing "\n  ${CHANGELOG}: top entry \"${changelog_version}\"")
endif()
if(NOT metainfo_version STREQUAL VERSION)
  string(APPEND differing "\n  ${METAINFO}: newest release \"${metainfo_version}\"")
endif()
if(NOT differing STREQUAL "")
  message(FATAL_ERROR "The project's version is ${VERSION}, but${differing}")
endif()
