# Writes a game's software-centre entry from assets/desktop/*.metainfo.xml.in:
#   cmake -DINPUT=FILE.in -DOUTPUT=FILE [-DSCREENSHOTS_URL=URL] -P Metainfo.cmake
# Software centres take screenshots from the web only, so they need the public address of docs/screenshots; without
# one, the entry has none.
cmake_minimum_required(VERSION 3.25)
file(READ "${INPUT}" text)
if(SCREENSHOTS_URL)
  string(REGEX REPLACE "/+$" "" SCREENSHOTS_URL "${SCREENSHOTS_URL}")
  string(REPLACE "@SCREENSHOTS_URL@" "${SCREENSHOTS_URL}" text "${text}")
else()
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" text "${text}")
endif()
file(WRITE "${OUTPUT}" "${text}")
