#!/bin/sh
# Writes the block game's daily puzzles: one pack per weekday, 160 levels each (three years and
# more of weeks), their optimal lengths in that weekday's band, Monday easiest. The same tool
# gives the same files byte for byte; `blocktool validate` checks them as it checks the packs.
set -e
B=${1:-build/rel/tools/blocktool/blocktool}
OUT=${2:-assets/levels/daily/block}
T=${THREADS:-6}
mkdir -p "$OUT"
$B generate --pack Monday    --count 160 --min 3  --max 7  --seed 7001 --threads $T --out "$OUT"
$B generate --pack Tuesday   --count 160 --min 8  --max 12 --seed 7002 --threads $T --out "$OUT"
$B generate --pack Wednesday --count 160 --min 13 --max 17 --seed 7003 --threads $T --out "$OUT"
$B generate --pack Thursday  --count 160 --min 18 --max 22 --seed 7004 --threads $T --out "$OUT"
$B generate --pack Friday    --count 160 --min 23 --max 27 --seed 7005 --threads $T --steps 800 --out "$OUT"
$B generate --pack Saturday  --count 160 --min 28 --max 32 --seed 7006 --threads $T --steps 1000 --out "$OUT"
$B generate --pack Sunday    --count 160 --min 33 --max 38 --seed 7007 --threads $T --steps 1200 --out "$OUT"
$B validate "$OUT"
