#!/bin/sh
# Installs what Bramblecap needs to build, run and test on Debian 12:
# apt-get when run as root, otherwise the exact line to run.
#   scripts/setup.sh [more packages...]   the developer scripts add their own
set -e
packages="g++ cmake ninja-build pkg-config dpkg-dev qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-dejavu-core fonts-liberation fonts-beteckna xvfb xauth openbox xdotool x11-utils"
# The desktop test under a Wayland compositor, and Qt's platform for it.
packages="$packages weston qt6-wayland"
# The benchmarks watch the screen as another X client: what is drawn
# (DAMAGE) and clicks made as the server's own (XTest).
packages="$packages libxcb-damage0-dev libxcb-xtest0-dev"
# Game pads: SDL's game controller support (only that part of SDL is used).
packages="$packages libsdl2-dev"
# The sound: SDL2_mixer's headers (the library is opened as the first sound
# is heard); a private PulseAudio and its recorder for the desktop test that
# listens to the game (oggenc, for the player's tests' own sounds, below).
packages="$packages libsdl2-mixer-dev pulseaudio pulseaudio-utils"
# Reading the talk aloud: Qt's speech module (its CMake files want the QML
# headers, which it does not pull in), its speech-dispatcher engine and a voice.
packages="$packages qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng"
# The screen reader's view, checked from outside: the AT-SPI bus, a session
# bus of the test's own, and the reader's own library for Python.
packages="$packages at-spi2-core dbus-daemon python3-pyatspi"
# ... and from inside, in the tests: a reader that keeps the tree needs Qt
# told that one listens, which only its platform's private part can say.
packages="$packages qt6-base-private-dev"
# The game in other languages: Qt's translation tools (lupdate, lrelease)
# and their CMake functions, and Qt's own words in those languages (a key's
# name, a text field's menu).
packages="$packages qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
# The game's sounds, rendered at build time (cmake/Sounds.cmake): the scores
# played by FluidSynth through Debian's General MIDI font (used only by the
# build: the game ships the rendered files), encoded by oggenc, and measured
# for loudness with libebur128; oggdec reads them back in the tests.
packages="$packages fluidsynth fluid-soundfont-gm vorbis-tools libebur128-dev"
packages="$packages $*"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
else
    echo "Bramblecap needs these packages first:"
    echo "    sudo apt-get install -y$missing"
    exit 1
fi
