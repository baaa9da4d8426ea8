#!/usr/bin/env bash
# Builds the Debian package from a finished build tree and checks what it
# holds and says: the files, the dependencies shlibdeps cannot see, and that
# the menu entry and the AppStream data pass their validators.
set -euo pipefail
build="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIP: dpkg-deb is not installed"
  exit 0
fi
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/*.deb)"

expected=(
  ./usr/bin/brannock-viewer
  ./usr/share/applications/brannock-viewer.desktop
  ./usr/share/metainfo/brannock-viewer.metainfo.xml
  ./usr/share/mime/packages/brannock-viewer.xml
  ./usr/share/doc/BrannockPictureViewer/README.md
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/brannock-viewer.png")
done
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/files"; then
  echo "FAIL: the package's files differ from the expected list"
  exit 1
fi

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in vlc-plugin-base vlc-plugin-fluidsynth timgm6mb-soundfont fonts-liberation 'libqt6widgets6' 'libvlc5'; do
  if [[ "$depends" != *"$needed"* ]]; then
    echo "FAIL: Depends lacks $needed: $depends"
    exit 1
  fi
done

# The binary in the package is stripped of its debugging information.
dpkg-deb -x "$deb" "$work/root"
if file "$work/root/usr/bin/brannock-viewer" | grep -q 'not stripped'; then
  echo "FAIL: the packaged program is not stripped"
  exit 1
fi

desktop="$source_dir/resources/brannock-viewer.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop"
else
  echo "note: desktop-file-validate not installed; menu entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  # The component id is the program's name: the project has no domain of
  # its own to write it in reverse, and inventing one would mislead.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$source_dir/resources/brannock-viewer.metainfo.xml"
else
  echo "note: appstreamcli not installed; AppStream data not validated"
fi

# Every MIME type of the menu entry is one the shared MIME database (or our
# own definition for IVF) knows.
if [ -f /usr/share/mime/types ]; then
  own="$(grep -o 'type="[^"]*"' "$source_dir/resources/brannock-viewer-mime.xml" | cut -d'"' -f2)"
  for type in $(grep '^MimeType=' "$desktop" | cut -d= -f2 | tr ';' ' '); do
    if ! grep -qx "$type" /usr/share/mime/types && ! grep -rqs "alias type=\"$type\"" /usr/share/mime/ \
       && [[ "$own" != *"$type"* ]]; then
      echo "FAIL: unknown MIME type $type"
      exit 1
    fi
  done
fi
echo "package ok: $(basename "$deb")"
