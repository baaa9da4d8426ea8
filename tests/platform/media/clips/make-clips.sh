#!/usr/bin/env bash
# Makes the tiny clips that the media engine tests play, one of each kind the
# viewer plays. Run once by hand (needs Debian's ffmpeg); the results are
# committed so that the tests need no encoder.
# Tags: mp3, wma and avi carry a title and an author; the others carry none,
# which is the case where the engine must report no title at all.
# Every sound lasts 2 s and has the same shape, so that a listener can tell
# a played clip from silence and from noise: sound for the first half
# second, a second of silence, sound for the last half second.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
ff=(ffmpeg -hide_banner -loglevel error -y -bitexact)
tone=(-f lavfi -i "aevalsrc=0.5*sin(2*PI*440*t)*(lt(t\,0.5)+gte(t\,1.5)):s=8000:d=2")
picture=(-f lavfi -i "testsrc=size=64x48:rate=25:duration=1.5")
long_picture=(-f lavfi -i "testsrc=size=64x48:rate=25:duration=2")

"${ff[@]}" "${tone[@]}" -ac 1 -c:a pcm_u8 tone.wav
"${ff[@]}" "${tone[@]}" -ac 1 -c:a libmp3lame -b:a 8k -id3v2_version 3 \
  -metadata title="Harbour Bells" -metadata artist="Ada Brannock" tagged.mp3
"${ff[@]}" "${tone[@]}" -ac 1 -c:a wmav2 -b:a 24k \
  -metadata title="Evening Tide" -metadata author="Ada Brannock" tagged.wma
"${ff[@]}" "${picture[@]}" -c:v mpeg1video -q:v 20 -an plain.mpg
"${ff[@]}" "${long_picture[@]}" "${tone[@]}" -c:v msmpeg4 -q:v 20 -c:a pcm_u8 -ac 1 \
  -metadata title="Pier at Dusk" -metadata artist="Ada Brannock" tagged.avi
"${ff[@]}" "${picture[@]}" -c:v libvpx -b:v 20k -an -f ivf plain.ivf
cp plain.mpg plain.mpeg

# A playlist of two sounds, as a user would save it.
printf '#EXTM3U\ntone.wav\ntagged.mp3\n' > list.m3u

# A standard MIDI file written byte by byte: format 0, one track, 96 ticks a
# quarter note at 120 bpm: a piano C for a quarter note (0.5 s), a rest of
# two quarters, a G for a quarter. Bash strings cannot hold the zero bytes,
# so the track goes through a file.
{
  printf '\x00\xc0\x00'                            # piano
  printf '\x00\x90\x3c\x60\x60\x80\x3c\x40'         # C on, off a quarter later
  printf '\x81\x40\x90\x43\x60\x60\x80\x43\x40'     # two quarters later G on, off
  printf '\x00\xff\x2f\x00'                        # end of track
} > track.tmp
{
  printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60'
  printf "MTrk\\x00\\x00\\x00\\x$(printf %02x "$(stat -c %s track.tmp)")"
  cat track.tmp
} > notes.mid
rm track.tmp
cp notes.mid notes.midi
ls -l
