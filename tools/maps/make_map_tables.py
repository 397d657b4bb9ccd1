#!/usr/bin/env python3
"""make_map_tables.py [COAST_DUMP [CBOUNDS]]: writes the coast and
constellation outlines of the maps into src/graphics/map_tables.h, and the
simplified source outlines the tests hold the traced coasts against into
tests/graphics/data/coast_source.txt.

COAST_DUMP is the GSHHG shoreline as `gmt coast -Rg -Dl -W -M` prints it
(Debian packages gmt and gmt-gshhg-low); without it, or with "-", the
command is run.
CBOUNDS is the IAU boundary table of Debian's kstars-data,
/usr/share/kstars/cbounds.dat by default. Run from anywhere:

    tools/maps/make_map_tables.py
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coasts  # noqa: E402
import constellations  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ABBREVIATIONS = [
    'And', 'Ant', 'Aps', 'Aqu', 'Aql', 'Ara', 'Ari', 'Aur', 'Boo', 'Cae', 'Cam', 'Cnc', 'CVn', 'CMa', 'CMi',
    'Cap', 'Car', 'Cas', 'Cen', 'Cep', 'Cet', 'Cha', 'Cir', 'Col', 'Com', 'CrA', 'CrB', 'Crv', 'Crt', 'Cru',
    'Cyg', 'Del', 'Dor', 'Dra', 'Equ', 'Eri', 'For', 'Gem', 'Gru', 'Her', 'Hor', 'Hya', 'Hyi', 'Ind', 'Lac',
    'Leo', 'LMi', 'Lep', 'Lib', 'Lup', 'Lyn', 'Lyr', 'Men', 'Mic', 'Mon', 'Mus', 'Nor', 'Oct', 'Oph', 'Ori',
    'Pav', 'Peg', 'Per', 'Phe', 'Pic', 'Psc', 'PsA', 'Pup', 'Pyx', 'Ret', 'Sge', 'Sgr', 'Sco', 'Scl', 'Sct',
    'Ser', 'Sex', 'Tau', 'Tel', 'Tri', 'TrA', 'Tuc', 'UMa', 'UMi', 'Vel', 'Vir', 'Vol', 'Vul',
]

HEADER = '''\
// The outlines of the maps, made by tools/maps/make_map_tables.py from the
// GSHHG shorelines and the IAU constellation boundaries; run it again rather
// than editing these lines.
#pragma once

#include <array>

// A coast region: where its trace starts, its steps and its name.
struct WorldRegion {
  // Longitude (sign and three digits, "+" west) and latitude (sign and two
  // digits, "+" north) of the first point in degrees, e.g. "-031+70".
  const char* start;
  // One step of one degree per letter: L, H, G one column left (west); R, E,
  // F one column right (east); U, H, E one row up (north); D, G, F one down.
  const char* path;
  // Colour digit 0..7, then the region's name.
  const char* name;
};

inline constexpr int WORLD_REGION_COUNT = %(region_count)d;
// Steps in all the coast paths.
inline constexpr int WORLD_REGION_STEPS = %(steps)d;

// The coast regions in drawing order, then an empty record that ends them.
// A continent's coast is cut into consecutive regions, each starting where
// the one before it ends.
// clang-format off
inline constexpr std::array<WorldRegion, WORLD_REGION_COUNT + 1> WORLD_REGIONS = {{
%(regions)s
    {"", "", ""},
}};
// clang-format on

// The constellations 1 to 88 (entry 0 empty). Characters 1 and 2: where the
// label goes, (digit - 1) / 8 of the way across the traced outline's extent,
// first horizontally, then vertically. 3 to 6: right ascension of the start
// as hours and extra degrees (x = 360 - (15 x hours + degrees)). 7 to 9: its
// declination, sign and two digits (y = 90 - declination). Then the path:
// an optional "b" (move without drawing) and a letter. d, u, l, r move one
// degree down, up, left or right, as often as the decimal count after them
// says (none: once); D and U move to the next declination that is a multiple
// of 10, L and R to the next column that is a multiple of 15. The boundaries
// are those of the equinox B1875.0, along which the IAU drew them.
// clang-format off
inline constexpr std::array<const char*, 89> CONSTELLATIONS = {
    "",
%(constellations)s
};
// clang-format on
'''


def main():
    if len(sys.argv) > 1 and sys.argv[1] != '-':
        with open(sys.argv[1]) as f:
            dump = f.read().splitlines()
    else:
        # GMT leaves its gmt.history where it runs: not in the tree.
        with tempfile.TemporaryDirectory() as scratch:
            dump = subprocess.run(['gmt', 'coast', '-Rg', '-Dl', '-W', '-M'], check=True, cwd=scratch,
                                  capture_output=True, text=True).stdout.splitlines()
    bounds_path = sys.argv[2] if len(sys.argv) > 2 else '/usr/share/kstars/cbounds.dat'
    with open(bounds_path) as f:
        bounds = constellations.read_cbounds(f)

    outlines = coasts.region_outlines(coasts.read_gmt_dump(dump))
    rows, sources, steps = [], [], 0
    for name, outline in outlines:
        start, moves = coasts.trace(outline)
        steps += len(moves)
        path = ''.join(coasts.LETTERS[m] for m in moves)
        rows.append('    {"%s", "%s", "%s"},' % (coasts.start_field(start), path, name))
        points = coasts.simplified(outline, 0.1)
        sources.append('%s\t%s' % (name, ' '.join('%.2f %.2f' % (-e, n) for e, n in points)))

    paths = constellations.constellation_paths(bounds)
    lines = ['    "%s",  // %d %s' % (p, i, ABBREVIATIONS[i - 1]) for i, p in enumerate(paths, 1)]

    with open(os.path.join(ROOT, 'src', 'graphics', 'map_tables.h'), 'w') as f:
        f.write(HEADER % {'region_count': len(rows), 'steps': steps, 'regions': '\n'.join(rows),
                          'constellations': '\n'.join(lines)})
    with open(os.path.join(ROOT, 'tests', 'graphics', 'data', 'coast_source.txt'), 'w') as f:
        f.write('# The source outline of each coast region (degrees west, degrees north),\n'
                '# within 0.1 degrees of GSHHG; made by tools/maps/make_map_tables.py.\n')
        f.write('\n'.join(sources) + '\n')
    print('%d regions, %d steps; %d constellations' % (len(rows), steps, len(paths)))


if __name__ == '__main__':
    main()
