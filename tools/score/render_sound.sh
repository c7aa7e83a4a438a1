#!/bin/sh
# Renders one of the game's sounds from its source to Ogg Vorbis, at the
# game's loudness (cmake/Sounds.cmake runs it for every line of
# src/world/sounds.txt).
#   render_sound.sh KIND SOURCE OUT.ogg WORK_DIR SCORE LOUDNESS [SFX]
# KIND is music, sting or effect. Every setting that could change the
# result is fixed here, so two renders of one source are the same bytes.
set -e
kind=$1 source=$2 out=$3 work=$4 score=$5 loudness=$6 sfx=$7
name=$(basename "$out" .ogg)
font=/usr/share/sounds/sf2/FluidR3_GM.sf2
mkdir -p "$work"
fail() { echo "$source: $*" >&2; exit 1; }

# The targets (docs/score.md): music -18 LUFS integrated, a sting a dB
# over it so it stands out above the music ducked under it, an effect by
# its loudest 400 ms; true peaks kept 1.5 dB under full scale, so the
# decoded Ogg, whose coding moves peaks by a fraction of a dB, stays under -1.
ceiling=-1.5
case $kind in
music|sting)
    loop=$("$score" "$source" "$work/$name.mid")
    [ -r "$font" ] || fail "the sound font $font is missing (fluid-soundfont-gm)"
    # A file of commands of its own (-f /dev/null), so no user's or
    # system's fluidsynth settings reach the render; float samples, so
    # nothing clips before the loudness is set.
    fluidsynth -ni -q -f /dev/null -g 0.3 -r 44100 -O float -T wav -E little \
        -o synth.cpu-cores=1 -o audio.period-size=64 -o synth.polyphony=256 \
        -o synth.reverb.active=1 -o synth.chorus.active=1 -o synth.dynamic-sample-loading=0 \
        -F "$work/$name.raw.wav" "$font" "$work/$name.mid" </dev/null >/dev/null
    if [ "$kind" = music ]; then
        set -- $loop
        [ "$1" = loop ] || fail "music plays in a loop: its score wants the word loop"
        "$loudness" "$work/$name.raw.wav" "$work/$name.wav" integrated -18 $ceiling loop "$2" "$3"
    else
        [ -z "$loop" ] || fail "a sting plays once: its score wants no loop"
        "$loudness" "$work/$name.raw.wav" "$work/$name.wav" integrated -17 $ceiling fade 150
    fi
    ;;
effect)
    [ -n "$sfx" ] || fail "no effects synthesizer in this build"
    "$sfx" "$source" "$work/$name.raw.wav"
    "$loudness" "$work/$name.raw.wav" "$work/$name.wav" momentary -16 $ceiling fade 5
    ;;
*)
    fail "unknown kind $kind"
    ;;
esac
# A fixed serial number: oggenc would draw one at random.
oggenc -Q -q 4 --serial 1 -o "$out.part" "$work/$name.wav"
mv "$out.part" "$out"
