#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
source "$(dirname "$0")/common.sh"
install_missing "${BUILD_PACKAGES[@]}"
build
exec "$BUILD_DIR/ui/envolventes"
