#!/usr/bin/env python3
# The distinct physical pages held by a process and everything below it: a page shared by
# several of them counts once, a page shared with processes outside the group counts whole.
# Unlike summed resident sets it counts no library twice; unlike proportional sets it does not
# depend on what else runs on the machine. Needs root (page frame numbers).
import os, re, struct, sys, subprocess
root = int(sys.argv[1])
def children(p):
    out = subprocess.run(['pgrep', '-P', str(p)], capture_output=True, text=True).stdout.split()
    return [int(x) for x in out]
group = [root]; i = 0
while i < len(group):
    group += children(group[i]); i += 1
page = os.sysconf('SC_PAGE_SIZE')
allpfn = set(); anonpfn = set()
for p in group:
    ranges = []
    cur = None
    with open(f'/proc/{p}/smaps') as f:
        for line in f:
            m = re.match(r'^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$', line)
            if m:
                cur = [int(m.group(1), 16), int(m.group(2), 16), m.group(3), 0]
                ranges.append(cur)
            elif line.startswith('Rss:'):
                cur[3] = int(line.split()[1])
    own = set()
    with open(f'/proc/{p}/pagemap', 'rb') as pm:
        for lo, hi, name, rss in ranges:
            if rss == 0:
                continue
            pm.seek(lo // page * 8)
            data = pm.read((hi - lo) // page * 8)
            for (e,) in struct.iter_unpack('<Q', data):
                if e >> 63 & 1:
                    pfn = e & ((1 << 55) - 1)
                    own.add(pfn)
                    if name == '' or name.startswith('['):
                        anonpfn.add(pfn)
    print(f'{p:8d} {len(own) * page / 2**20:8.1f} MB resident  {open(f"/proc/{p}/cmdline").read().split(chr(0))[0]}')
    allpfn |= own
print(f'group of {len(group)}: {len(allpfn) * page / 2**20:.1f} MB of distinct pages '
      f'(anonymous and heap {len(anonpfn) * page / 2**20:.1f} MB)')
