#!/usr/bin/env python3
"""The English translation is complete and up to date with the code.

lupdate reads the code into a copy of the .ts file: the copy must come out the same (no text added,
changed or gone without the translation following), and every text must have its translation.
usage: check_translation.py LUPDATE SOURCE_DIR TS_FILE LUPDATE_OPTION...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

lupdate, source_dir, ts_file, options = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4:]
problems = []
with tempfile.TemporaryDirectory() as tmp:
    copy = Path(tmp) / ts_file.name
    shutil.copy(ts_file, copy)
    subprocess.run([lupdate, "-silent", *options, str(source_dir / "src"), "-ts", str(copy)], check=True)
    if copy.read_text(encoding="utf-8") != ts_file.read_text(encoding="utf-8"):
        problems.append(f"{ts_file} is behind the code: run the update_translations target and translate")
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not (translation.text or "").strip():
                problems.append(f"{name}: no translation of {message.findtext('source')!r}")
            elif sorted(re.findall(r"%\d", message.findtext("source"))) != sorted(re.findall(r"%\d", translation.text)):
                problems.append(f"{name}: the place markers differ in {message.findtext('source')!r}")
print("\n".join(problems) or "complete")
sys.exit(1 if problems else 0)
