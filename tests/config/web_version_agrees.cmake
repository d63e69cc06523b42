# Fails when web/package.json (or its lock file) carries another version than
# the project's (project() in CMakeLists.txt), from which the desktop and the
# web build take theirs.
# Run as: cmake -DSOURCE_DIR=<repository> -DPROJECT_VERSION=<x.y.z> -P web_version_agrees.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE_DIR}/web/package.json package_text)
file(READ ${SOURCE_DIR}/web/package-lock.json lock_text)
string(JSON package_version ERROR_VARIABLE package_missing GET "${package_text}" version)
string(JSON lock_version ERROR_VARIABLE lock_missing GET "${lock_text}" version)
# The lock file repeats the root package under the empty name.
string(JSON lock_root_version ERROR_VARIABLE lock_root_missing GET "${lock_text}" packages "" version)

foreach(found IN ITEMS "package.json;package" "package-lock.json;lock" "package-lock.json (packages \"\");lock_root")
  list(GET found 0 file)
  list(GET found 1 name)
  if(${name}_missing)
    message(FATAL_ERROR "web/${file} has no version: ${${name}_missing}")
  endif()
  if(NOT ${name}_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "web/${file} has version ${${name}_version} but the project is ${PROJECT_VERSION} "
                        "(CMakeLists.txt): set the same version in both")
  endif()
endforeach()
