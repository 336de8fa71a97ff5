#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config curl ca-certificates clang lld llvm libclang-rt-dev \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev openssl \
  libzip-dev libbullet-dev libstb-dev libcpp-httplib-dev libtinygltf-dev \
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libsndfile1-dev ffmpeg \
  libsdl2-dev libimgui-dev libgl-dev libgl1-mesa-dri xvfb xauth fonts-dejavu-core fonts-droid-fallback \
  python3 >/dev/null
