#!/usr/bin/env bash
# Makes the folders bench_browse measures, under OUT (default
# /tmp/brannock-bench; keep it out of the repository):
#   files-10000/   10,000 files named and sized like a photo folder's, of
#                  every kind the viewer lists and some it does not
#   files-100000/  the same mix, 100,000 files
#   photo/         photo-a.jpg and photo-b.jpg, 4000 x 3000 photo-like JPEGs
#   thumbs-300/    300 distinct 4000 x 3000 photo-like JPEGs, about one in
#                  ten progressive (bench_thumbs builds their thumbnails)
#   thumbs-10000/  10,000 names, hard links to those 300 photos in turn
# The files of the two large folders are sparse (their sizes cost no disk)
# except the first one in name order, a real small JPEG, which the viewer
# previews when it opens the folder.
#
#   bench/make-corpus.sh [OUT]      BENCH_PHOTO=path/to/bench_photo overrides
#                                   the default build/bench/bench_photo
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/brannock-bench}
photo_tool=${BENCH_PHOTO:-$here/../build/bench/bench_photo}
variants_tool=${BENCH_THUMBS_PHOTOS:-$here/../build/bench/bench_thumbs_photos}
if [[ ! -x $photo_tool ]]; then
    echo "bench_photo not found at $photo_tool: build the bench target first" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen

rm -rf "$out"
mkdir -p "$out/photo"
"$photo_tool" "$out/photo/photo-a.jpg" 4000 3000 92
cp "$out/photo/photo-a.jpg" "$out/photo/photo-b.jpg"
"$photo_tool" "$out/cover.jpg" 640 480 85

# One Perl process writes a whole folder: spawning a command per file
# would take minutes for the large one. Perl is part of every Debian system.
make_folder() {
    local dir=$1 count=$2
    mkdir -p "$dir"
    cp "$out/cover.jpg" "$dir/0000 cover.jpg"
    perl -e '
        use strict; use warnings;
        my ($dir, $count) = @ARGV;
        srand(20240611);
        my $t0 = 1420070400;                      # 2015-01-01
        my @kinds = (                             # share in %, name, size range
            [40, sub { sprintf "IMG_%05d.JPG", $_[0] },                                  5e5, 6e6],
            [14, sub { sprintf "dsc%05d.jpg", $_[0] },                                   5e5, 6e6],
            [ 6, sub { sprintf "Holiday in Brittany, %d.jpeg", $_[0] },                  5e5, 6e6],
            [ 4, sub { sprintf "Summer at the seaside with the whole family %d.jpg", $_[0] }, 5e5, 6e6],
            [ 6, sub { sprintf "scan %05d.bmp", $_[0] },                                 1e5, 2e7],
            [ 4, sub { sprintf "anim-%d.gif", $_[0] },                                   1e3, 2e6],
            [ 2, sub { sprintf "Icon%d.ico", $_[0] },                                    300, 9e4],
            [ 1, sub { sprintf "drawing %d.wmf", $_[0] },                                1e3, 5e5],
            [ 8, sub { sprintf "Track %05d - Some Artist - A Song Title.mp3", $_[0] },   2e6, 9e6],
            [ 2, sub { sprintf "memo%d.wav", $_[0] },                                    1e4, 5e7],
            [ 3, sub { sprintf "MOV%05d.AVI", $_[0] },                                   1e6, 9e8],
            [ 3, sub { sprintf "notes %d.txt", $_[0] },                                  0,   2e4],
            [ 3, sub { sprintf "export-%d.png", $_[0] },                                 1e4, 3e6],
            [ 2, sub { sprintf "Report %d.pdf", $_[0] },                                 1e4, 4e6],
            [ 2, sub { sprintf ".thumb%d.db", $_[0] },                                   1e3, 1e5],
        );
        my @pick; for my $k (@kinds) { push @pick, ($k) x $k->[0] }
        for my $i (1 .. $count - 1) {
            my ($share, $name, $lo, $hi) = @{ $pick[int rand @pick] };
            my $path = "$dir/" . $name->($i);
            open(my $f, ">", $path) or die "$path: $!";
            close $f;
            truncate($path, int($lo + rand($hi - $lo))) or die "$path: $!";
            # Some files were taken at midnight exactly (the row shows the date alone).
            my $t = $t0 + int(rand(10 * 365)) * 86400 + (rand() < 0.02 ? 0 : int(rand(86400)));
            utime($t, $t, $path) or die "$path: $!";
            chmod(0444, $path) if rand() < 0.05;      # read-only
        }
    ' "$dir" "$count"
}

# The thumbnail photos: windows on one larger landscape, each encoded on its
# own; the large folder reuses them through hard links (no extra disk).
if [[ -x $variants_tool ]]; then
    "$photo_tool" "$out/landscape.jpg" 4600 3450 95
    "$variants_tool" "$out/landscape.jpg" "$out/thumbs-300" 300
    rm "$out/landscape.jpg"
    mkdir -p "$out/thumbs-10000"
    perl -e '
        my $out = shift;
        for my $i (1 .. 10000) {
            my $src = sprintf "%s/thumbs-300/IMG_%05d.jpg", $out, ($i - 1) % 300 + 1;
            link($src, sprintf "%s/thumbs-10000/DSC_%05d.jpg", $out, $i) or die "$src: $!";
        }
    ' "$out"
else
    echo "bench_thumbs_photos not found at $variants_tool: no thumbnail corpus" >&2
fi

make_folder "$out/files-10000" 10000
make_folder "$out/files-100000" 100000
rm "$out/cover.jpg"
echo "corpus ready in $out"
ls -l "$out/photo"
