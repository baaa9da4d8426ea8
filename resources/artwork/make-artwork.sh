#!/usr/bin/env bash
# Draws the program's icon and start-up picture (needs ImageMagick and the
# DejaVu fonts). The results are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")"

# Icon: a framed landscape on a warm tile.
convert -size 256x256 xc:none \
  -fill 'rgb(250,210,150)' -stroke 'rgb(150,90,40)' -strokewidth 6 -draw 'roundrectangle 8,8 247,247 36,36' \
  -fill white -stroke 'rgb(120,70,30)' -strokewidth 4 -draw 'rectangle 40,52 216,204' \
  \( -size 164x140 gradient:'rgb(110,170,235)'-'rgb(200,230,255)' \) -geometry +46+58 -composite \
  -fill 'rgb(255,200,40)' -stroke none -draw 'circle 170,95 170,117' \
  -fill 'rgb(70,140,70)' -draw 'polygon 46,198 46,150 95,110 140,160 165,140 210,180 210,198' \
  -fill 'rgb(40,100,50)' -draw 'polygon 46,198 46,175 90,150 130,185 175,165 210,190 210,198' \
  -depth 8 icon-256.png
for size in 16 32 48 64 128; do
  convert icon-256.png -resize ${size}x${size} -depth 8 icon-$size.png
done

# Start-up picture, 800 x 600.
convert -size 800x600 gradient:'rgb(255,224,192)'-'rgb(230,160,90)' \
  -fill 'rgba(255,255,255,0.25)' -draw 'circle 640,140 640,260' \
  -fill white -stroke 'rgb(120,70,30)' -strokewidth 6 -draw 'rectangle 90,110 370,330' \
  \( -size 256x196 gradient:'rgb(110,170,235)'-'rgb(200,230,255)' \) -geometry +102+122 -composite \
  -fill 'rgb(255,200,40)' -stroke none -draw 'circle 300,170 300,196' \
  -fill 'rgb(70,140,70)' -draw 'polygon 102,318 102,250 170,200 230,265 270,235 358,295 358,318' \
  -fill 'rgb(40,100,50)' -draw 'polygon 102,318 102,290 160,255 215,300 280,270 358,305 358,318' \
  -font DejaVu-Serif-Bold -pointsize 42 -fill 'rgb(64,0,64)' -annotate +90+430 "Brannock's Picture Viewer" \
  -font DejaVu-Sans -pointsize 22 -fill 'rgb(90,40,90)' -annotate +92+475 'pictures  ·  sounds  ·  videos  ·  files' \
  -fill 'rgb(64,0,64)' -draw 'rectangle 90,500 710,503' \
  +dither -colors 255 PNG8:startup.png

# Sound animation: 60 frames of 300 x 300, a looping equaliser under a note.
frames=()
tmp=$(mktemp -d)
for i in $(seq 0 59); do
  draw=""
  for b in $(seq 0 9); do
    h=$(python3 -c "import math; print(int(30 + 80*(0.5+0.5*math.sin(2*math.pi*($i/60.0)*2 + $b*0.9)) * (0.6+0.4*math.sin(2*math.pi*$i/60.0 + $b))**2))")
    x=$((35 + b*24)); y=$((255 - h))
    draw="$draw rectangle $x,$y $((x+16)),255"
  done
  convert -size 300x300 xc:black \
    -fill 'rgb(255,192,128)' -draw "$draw" \
    -fill 'rgb(250,210,150)' -stroke none -draw 'ellipse 120,90 22,16 0,360' -draw 'ellipse 190,75 22,16 0,360' \
    -stroke 'rgb(250,210,150)' -strokewidth 7 -draw 'line 139,88 139,25' -draw 'line 209,73 209,12' -draw 'line 139,27 209,14' \
    "$tmp/f$(printf %02d $i).png"
  frames+=("$tmp/f$(printf %02d $i).png")
done
convert -delay 5 -loop 0 "${frames[@]}" +dither -colors 4 -layers Optimize sound.gif
rm -rf "$tmp"

# About window emblem, 100 x 100: a lens over a small landscape, on black.
convert -size 100x100 xc:black \
  \( -size 72x72 radial-gradient:'rgb(255,224,192)'-'rgb(200,120,40)' \) -geometry +14+14 -composite \
  -fill none -stroke black -strokewidth 14 -draw 'circle 50,50 50,93' \
  -fill 'rgb(110,170,235)' -stroke none -draw 'circle 50,50 50,24' \
  -fill 'rgb(255,200,40)' -draw 'circle 60,40 60,46' \
  -fill 'rgb(40,100,50)' -draw 'polygon 26,58 40,44 52,56 62,48 74,58 70,66 50,76 30,66' \
  -fill none -stroke 'rgb(250,210,150)' -strokewidth 3 -draw 'circle 50,50 50,24' \
  -depth 8 emblem.png
