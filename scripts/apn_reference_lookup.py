#!/usr/bin/env python3
"""Print a public APN list's entries for one network, to help check values of the
built-in carrier catalogue (src/catalogue/CarrierTable.cpp) by hand.

The program never reads the list: the catalogue is its own constant data.

Usage: apn_reference_lookup.py APNS_CONF_XML MCC [MNC[,MNC...]] [--all]
  --all  also show MVNO entries (brands riding on another network's codes)
Only data ("default") and MMS entries are shown.
"""
import sys
import xml.etree.ElementTree as ET


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    if len(args) < 2:
        sys.exit(__doc__)
    show_mvno = '--all' in argv
    path, mcc = args[0], args[1]
    mncs = set(args[2].split(',')) if len(args) > 2 else None
    for apn in ET.parse(path).getroot().iter('apn'):
        if apn.get('mcc') != mcc or (mncs and apn.get('mnc') not in mncs):
            continue
        if apn.get('mvno_type') and not show_mvno:
            continue
        types = apn.get('type', '')
        if types and 'default' not in types and 'mms' not in types:
            continue
        fields = ['apn', 'user', 'password', 'mmsc', 'mmsproxy', 'mmsport', 'type']
        values = ' '.join(f'{f}={apn.get(f, "")!r}' for f in fields)
        mvno = f' mvno={apn.get("mvno_match_data")}' if apn.get('mvno_type') else ''
        print(f'{apn.get("mcc")}/{apn.get("mnc")} {apn.get("carrier")!r}: {values}{mvno}')


if __name__ == '__main__':
    main(sys.argv)
