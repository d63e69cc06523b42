# Applies the checks of the desktop build settings to the values given with -D.
# Run as: cmake -DSOURCE_DIR=<repository> [-DTENDRAL_...=value] -P validate_build_settings.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/build_settings.cmake)
