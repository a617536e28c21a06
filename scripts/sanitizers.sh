#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitizers/ (the "sanitizers" preset of
# CMakePresets.json, which also holds the sanitizers' run-time options), and
# runs every test there. Any sanitizer report fails the test that raised it.
# JOBS sets the parallel build and test jobs (default: all cores).
source "$(dirname "$0")/common.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
JOBS="${JOBS:-$(nproc)}"
cd "$ROOT"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$JOBS"
ctest --preset sanitizers -j "$JOBS"
