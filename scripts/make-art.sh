#!/usr/bin/env bash
# Regenerates every picture and sound of the app from the drawings in art/.
#
#   bash scripts/make-art.sh
#
# Inputs : art/logo/*.svg, art/raster/*.svg, and the hand-drawn SVGs already
#          served from src/assets/svg/, src/img/ and src/img/assets/.
# Outputs: the PNG/JPEG pictures under src/img/, the logo SVG copies, the three
#          MP3 sounds under src/assets/, and the native icons in shell/icons/.
#
# The outputs are committed, so a normal build never needs these tools. The
# script installs what it is missing with apt-get (Debian 12) and is safe to run
# again: the same inputs give byte-identical outputs.
set -euo pipefail
cd "$(dirname "$0")/.."

ART=art
SRC=src
ICONS=shell/icons

# ---------------------------------------------------------------------------
# Tools
# ---------------------------------------------------------------------------
PACKAGES=(librsvg2-bin imagemagick icnsutils sox libsox-fmt-mp3 lame)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "make-art: apt-get install ${missing[*]}"
  $SUDO apt-get update -qq
  # icnsutils is optional: the ICNS file has a built-in writer below.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
      $(printf '%s\n' "${missing[@]}" | grep -v '^icnsutils$')
fi

# Use ImageMagick's own convert, not whatever else happens to be called convert
# earlier on the PATH.
IM=""
for c in /usr/bin/convert /usr/bin/convert-im6.q16 "$(command -v convert || true)"; do
  if [ -n "$c" ] && [ -x "$c" ] && "$c" -version 2>/dev/null | grep -q "^Version: ImageMagick"; then
    IM="$c"
    break
  fi
done
[ -n "$IM" ] || { echo "make-art: ImageMagick's convert not found" >&2; exit 1; }

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

mkdir -p "$SRC/assets/svg" "$SRC/img/assets" "$ICONS"

# ---------------------------------------------------------------------------
# Helpers
# ---------------------------------------------------------------------------
# png SVG OUT W H : 8-bit RGBA PNG, no time stamps.
png() {
  rsvg-convert -w "$3" -h "$4" "$1" -o "$TMP/render.png"
  "$IM" "$TMP/render.png" -strip -define png:exclude-chunks=date,time \
    -define png:compression-level=9 "PNG32:$2"
}

# jpg SVG OUT W H : baseline JPEG, quality 80, no metadata.
jpg() {
  rsvg-convert -w "$3" -h "$4" "$1" -o "$TMP/render.png"
  "$IM" "$TMP/render.png" -background white -alpha remove -alpha off -strip \
    -sampling-factor 4:2:0 -quality 80 "JPEG:$2"
}

# ---------------------------------------------------------------------------
# Logo SVGs served as they are drawn
# ---------------------------------------------------------------------------
cp "$ART/logo/logo.svg" "$SRC/img/logo.svg"
cp "$ART/logo/logo-medium.svg" "$SRC/img/logo-medium.svg"
cp "$ART/logo/badge.svg" "$SRC/img/logo-mobile.svg"
cp "$ART/logo/badge.svg" "$SRC/img/assets/logo.svg"
cp "$ART/logo/mark.svg" "$ICONS/icon.svg"

# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------
# The navigation-bar logo and the page icon are one and the same file.
png "$ART/logo/mark.svg" "$SRC/img/logo.png" 128 128
cp "$SRC/img/logo.png" "$SRC/img/pexo-logo.png"

png "$ART/logo/badge.svg" "$SRC/img/inner-icon.png" 64 64
png "$ART/raster/group-chat.svg" "$SRC/img/group-chat.png" 64 64
jpg "$ART/raster/template.svg" "$SRC/img/template.jpg" 400 300

for t in contacts mcqs notes top-scores videos; do
  jpg "$ART/raster/tile-$t.svg" "$SRC/img/assets/$t.jpg" 300 200
done
png "$ART/raster/tick.svg" "$SRC/img/assets/tick.png" 64 64
png "$ART/raster/cross.svg" "$SRC/img/assets/cross.png" 64 64

# ---------------------------------------------------------------------------
# Native icons
# ---------------------------------------------------------------------------
# 16 and 24 px come from the pixel-grid drawing, the rest from the full mark.
for s in 16 24; do png "$ART/logo/mark-small.svg" "$TMP/icon-$s.png" "$s" "$s"; done
for s in 32 48 64 128 256; do png "$ART/logo/mark.svg" "$TMP/icon-$s.png" "$s" "$s"; done

cp "$TMP/icon-32.png" "$ICONS/32x32.png"
cp "$TMP/icon-128.png" "$ICONS/128x128.png"
cp "$TMP/icon-256.png" "$ICONS/128x128@2x.png"
cp "$TMP/icon-256.png" "$ICONS/256x256.png"
# The sizes the ICO holds and no file above has, for the desktop's icon theme.
for s in 16 24 48 64; do cp "$TMP/icon-$s.png" "$ICONS/${s}x${s}.png"; done

"$IM" "$TMP/icon-16.png" "$TMP/icon-24.png" "$TMP/icon-32.png" "$TMP/icon-48.png" \
  "$TMP/icon-64.png" "$TMP/icon-256.png" -strip "ICO:$ICONS/icon.ico"

# ICNS: png2icns when it is there; otherwise a plain container of PNG elements
# (ic07 = 128 px, ic08 = 256 px), which macOS reads as it is.
be32() {
  local n=$1
  printf "\\$(printf '%03o' $(((n >> 24) & 255)))\\$(printf '%03o' $(((n >> 16) & 255)))"
  printf "\\$(printf '%03o' $(((n >> 8) & 255)))\\$(printf '%03o' $((n & 255)))"
}
write_icns() {
  local out=$1 e128=$TMP/icon-128.png e256=$TMP/icon-256.png
  local n128 n256 total
  n128=$(($(stat -c %s "$e128") + 8))
  n256=$(($(stat -c %s "$e256") + 8))
  total=$((8 + n128 + n256))
  {
    printf 'icns'; be32 "$total"
    printf 'ic07'; be32 "$n128"; cat "$e128"
    printf 'ic08'; be32 "$n256"; cat "$e256"
  } >"$out"
}
if command -v png2icns >/dev/null 2>&1 &&
  png2icns "$TMP/icon.icns" "$TMP/icon-16.png" "$TMP/icon-32.png" "$TMP/icon-48.png" \
    "$TMP/icon-128.png" "$TMP/icon-256.png" >/dev/null 2>&1; then
  cp "$TMP/icon.icns" "$ICONS/icon.icns"
else
  write_icns "$ICONS/icon.icns"
fi

# ---------------------------------------------------------------------------
# Sounds (mono, 44.1 kHz, 64 kbit/s MP3)
# ---------------------------------------------------------------------------
# Repeatable random numbers and no dither, so the same WAV comes out each run.
SOX=(sox -R -D)

# tone OUT WAVE FREQ LENGTH DELAY : one note with a soft attack and a long
# logarithmic fade, a second partial an octave up, started DELAY seconds in.
tone() {
  local out=$1 wave=$2 f=$3 len=$4 delay=$5 f2
  f2=$(awk "BEGIN{print $f*2}")
  "${SOX[@]}" -n -r 44100 -c 1 -b 16 "$TMP/p1.wav" synth "$len" "$wave" "$f"
  "${SOX[@]}" -n -r 44100 -c 1 -b 16 "$TMP/p2.wav" synth "$len" sine "$f2"
  "${SOX[@]}" -m -v 1 "$TMP/p1.wav" -v 0.22 "$TMP/p2.wav" "$out" \
    fade l 0.006 "$len" "$(awk "BEGIN{print $len*0.9}")" pad "$delay"
}

# mixdown OUT LENGTH PEAK_DB NOTE... : sums the notes, adds a little room,
# cuts to LENGTH seconds and sets the peak level.
mixdown() {
  local out=$1 len=$2 peak=$3
  shift 3
  "${SOX[@]}" -m "$@" "$TMP/mix.wav" pad 0 0.5
  # -V1: trim cannot know the reverb's length beforehand and would warn.
  "${SOX[@]}" -V1 "$TMP/mix.wav" "$TMP/sum.wav" reverb 20 50 40 trim 0 "$len" \
    fade t 0 "$len" 0.08 gain -n "$peak"
  lame --quiet -m m -b 64 --resample 44.1 -q 2 "$TMP/sum.wav" "$out"
}

# Start chime: a rising C-major arpeggio that rings out (about 1.2 s).
tone "$TMP/s1.wav" sine 523.25 0.90 0.00
tone "$TMP/s2.wav" sine 659.25 0.85 0.11
tone "$TMP/s3.wav" sine 783.99 0.80 0.22
tone "$TMP/s4.wav" sine 1046.50 0.85 0.33
mixdown "$SRC/assets/start-sound.mp3" 1.2 -3 "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/s3.wav" "$TMP/s4.wav"

# Success: a quick bright G-major run ending on a held top note (about 0.8 s).
tone "$TMP/g1.wav" triangle 783.99 0.18 0.00
tone "$TMP/g2.wav" triangle 987.77 0.18 0.08
tone "$TMP/g3.wav" triangle 1174.66 0.18 0.16
tone "$TMP/g4.wav" triangle 1567.98 0.55 0.24
mixdown "$SRC/assets/good.mp3" 0.8 -3 "$TMP/g1.wav" "$TMP/g2.wav" "$TMP/g3.wav" "$TMP/g4.wav"

# Not this time: two soft falling notes, the second sliding down (about 0.8 s).
"${SOX[@]}" -n -r 44100 -c 1 -b 16 "$TMP/b1.wav" synth 0.22 sine 392 fade q 0.01 0.22 0.12
"${SOX[@]}" -n -r 44100 -c 1 -b 16 "$TMP/b2.wav" synth 0.5 sine 311-262 fade q 0.01 0.5 0.4 pad 0.2
mixdown "$SRC/assets/bad.mp3" 0.8 -7 "$TMP/b1.wav" "$TMP/b2.wav"

# ---------------------------------------------------------------------------
# Sanity
# ---------------------------------------------------------------------------
cmp -s "$SRC/img/logo.png" "$SRC/img/pexo-logo.png" ||
  { echo "make-art: logo.png and pexo-logo.png differ" >&2; exit 1; }
echo "make-art: done"
