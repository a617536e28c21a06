#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "$0")/common.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" --timeout 600
