#!/bin/sh
# Writes the small real WAVE files the reader's tests use. Run it from this
# folder with sox installed; the files are committed, so the tests need no sox.
set -eu
tone() { sox -n -D "$@"; }
tone -r 11025 -b 8 -c 1 -e unsigned-integer mono8_11025.wav synth 0.01 sine 440
tone -r 22050 -b 16 -c 1 -e signed-integer mono16_22050.wav synth 0.01 sine 440
tone -r 44100 -b 16 -c 2 -e signed-integer stereo16_44100.wav synth 0.005 sine 440
tone -r 8000 -b 8 -c 2 -e unsigned-integer stereo8_8000.wav synth 0.01 sine 440
# 8-bit mono with an odd number of samples: the data chunk ends in a pad byte.
tone -r 8000 -b 8 -c 1 -e unsigned-integer odd8_8000.wav synth 0.004625 sine 440
# Formats other than PCM carry an extra-size field (and a "fact" chunk).
tone -r 8000 -b 8 -c 1 -e u-law ulaw_8000.wav synth 0.01 sine 440
tone -r 22050 -b 32 -c 1 -e floating-point float32_22050.wav synth 0.01 sine 440
# More than 16 bits or 2 channels: sox writes WAVE_FORMAT_EXTENSIBLE (22 extra bytes).
tone -r 48000 -b 24 -c 1 -e signed-integer mono24_48000.wav synth 0.002 sine 440
