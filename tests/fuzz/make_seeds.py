#!/usr/bin/env python3
"""Writes the seed corpora and the dictionaries of the fuzz harnesses.

    python3 tests/fuzz/make_seeds.py build/Pelquane

Seeds are the sample programs, the test fixtures and a sample of the report corpus, cut into
pieces of a few lines (small inputs fuzz faster), and the tape images Pelquane makes of them.
The dictionaries hold the keywords of both modes' tables. Findings that were added by hand
(files named finding-*) are kept.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CORPUS = os.path.join(HERE, "corpus")
DICTIONARIES = os.path.join(HERE, "dictionaries")

LINES_PER_PIECE = 12
# Every report-corpus family once; the long programs add little beyond them.
CORPUS_SAMPLE = ["clean00", "harvest", "program00", "program01", "program02", "program03",
                 "program20"]
# Checker runs: no ranges, each range type alone, all of them; Shift_JIS or UTF-8 output.
CHECKER_CHOICES = [0x00, 0x01, 0x02, 0x04, 0x08, 0x0F, 0x10, 0x1F]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def sources():
    """(name, bytes) of every whole source file taken."""
    paths = sorted(glob.glob(os.path.join(ROOT, "examples", "*.bas")))
    paths += sorted(glob.glob(os.path.join(ROOT, "tests", "*", "fixtures", "*.bas")))
    paths += [os.path.join(ROOT, "tests", "corpus", "programs", name + ".bas") for name in CORPUS_SAMPLE]
    return [(os.path.splitext(os.path.basename(p))[0], read(p)) for p in paths]


def pieces(text):
    lines = text.splitlines(keepends=True)
    for start in range(0, len(lines), LINES_PER_PIECE):
        yield b"".join(lines[start:start + LINES_PER_PIECE])


def texts():
    """(name, text) of small programs: the short files whole, the long ones cut."""
    for name, text in sources():
        if text.count(b"\n") <= LINES_PER_PIECE:
            yield name, text
        else:
            for i, piece in enumerate(pieces(text)):
                yield "%s-%02d" % (name, i), piece


def tokenise(pelquane, text, mode):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.bas")
        image = os.path.join(tmp, "out.p6")
        with open(source, "wb") as f:
            f.write(text)
        done = subprocess.run([pelquane, "-%d" % mode, source, image, "plq"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read(image) if done.returncode == 0 else None


def clear(folder):
    os.makedirs(folder, exist_ok=True)
    for path in glob.glob(os.path.join(folder, "*")):
        if not os.path.basename(path).startswith("finding-"):
            os.remove(path)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def tambrel_seed(answers, tape, flags=0):
    """Answer length, settings (bit 0 UTF-8, bit 1 echo), the answers, the tape."""
    return bytes([len(answers), flags]) + answers + tape


def monitor_tape(name, length):
    data = bytes(0x40 + i % 37 for i in range(length + 7))
    return (b"\x9c" * 6 + b"\xaf" * 5 + b"\x00\xc0" + bytes([length & 0xFF, length >> 8])
            + name.ljust(2, b"\0")[:2] + data)


def intel_hex_tape(lines):
    body = b"".join(b":10C00000" + bytes([ord("A") + i % 6]) * 7 + b"." * 29 for i in range(lines))
    return b"\x9c" + b"\x55" * 8 + body + b"0" * 16 + b"\x1a"


def make_corpora(pelquane):
    folders = {name: os.path.join(CORPUS, name) for name in
               ["checker_fuzzer", "text_to_tokens_fuzzer", "tokens_to_text_fuzzer", "tambrel_fuzzer"]}
    for folder in folders.values():
        clear(folder)

    images = []
    for i, (name, text) in enumerate(texts()):
        write(folders["checker_fuzzer"], name, bytes([CHECKER_CHOICES[i % len(CHECKER_CHOICES)]]) + text)
        mode = 6 if i % 2 else 5
        write(folders["text_to_tokens_fuzzer"], name, bytes([mode == 6]) + text)
        image = tokenise(pelquane, text, mode)
        if image is not None:
            images.append((name, mode, image))
    for i, (name, mode, image) in enumerate(images):
        ascii_switch = (i // 2) % 2
        write(folders["tokens_to_text_fuzzer"], name, bytes([(mode == 6) | ascii_switch << 1]) + image)

    # Tambrel: BASIC images taken as BASIC, raw, monitor and Intel HEX recordings, with and
    # without auto-start.
    tambrel = folders["tambrel_fuzzer"]
    for name, mode, image in images[:12]:
        write(tambrel, "basic-" + name, tambrel_seed(b"0\n2\n0\n", image))
    basic = images[0][2]
    write(tambrel, "autostart", tambrel_seed(b"1\n5\n1\n\n2\n0\n", basic, 1))
    write(tambrel, "autostart-command", tambrel_seed(b"1\n6\n4\nRUN\\nLIST\n2\n0\n", basic))
    write(tambrel, "raw", tambrel_seed(b"0\n1\n16\n2\n0\n", basic, 2))
    write(tambrel, "raw-refused-sizes", tambrel_seed(b"0\n1\n0\nabc\n-3\n40\n0\n", basic))
    write(tambrel, "monitor", tambrel_seed(b"0\n3\n3\n0\n", monitor_tape(b"AB", 20) + monitor_tape(b"C", 3)))
    write(tambrel, "intel-hex", tambrel_seed(b"0\n4\n0\n", intel_hex_tape(3)))
    write(tambrel, "mixed", tambrel_seed(b"0\n2\n3\n4\n1\n8\n0\n",
                                         basic + monitor_tape(b"M", 9) + intel_hex_tape(2) + b"\x01" * 8))
    write(tambrel, "nothing-found", tambrel_seed(b"0\n9\n2\n3\n4\n0\n", b"\x00" * 40))


def keywords():
    tables = read(os.path.join(ROOT, "tokeniser", "keyword_tables.cpp")).decode("ascii")
    found = []
    for text, token in re.findall(r'\{"((?:[^"\\]|\\.)*)", (0x[0-9A-F]+)\}', tables):
        text = text.replace("\\\\", "\\")
        found.append((text, int(token, 16)))
    return found


def quoted(data):
    return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and b not in b'"\\' else "\\x%02X" % b for b in data) + '"'


def write_dictionary(name, comment, entries):
    os.makedirs(DICTIONARIES, exist_ok=True)
    unique = list(dict.fromkeys(entries))
    with open(os.path.join(DICTIONARIES, name), "w") as f:
        f.write("# %s\n# Written by make_seeds.py.\n" % comment)
        for entry in unique:
            f.write(quoted(entry) + "\n")


def make_dictionaries():
    words = [text.encode("ascii") for text, _ in keywords()]
    text_syntax = [b"\r\n", b"10 ", b"65535 ", b'"', b":", b"'", b"&H", b"&O", b"1E+", b"\x81\xac"]
    write_dictionary("basic_text.dict", "BASIC keywords of modes 5 and 6, and a little syntax.", words + text_syntax)

    function_pairs = [bytes([0xFF, token & 0xFF]) for _, token in keywords() if token >= 0xFF00]
    image_marks = [b"\xd3" * 10, b"\x00" * 11, b"\xff\xff", b"\x00\x00"]
    write_dictionary("basic_image.dict", "Tape image marks and the mode 6 function pairs.", image_marks + function_pairs)

    answers = [b"%d\n" % n for n in range(10)] + [b"\n", b"CLOAD\\rRUN", b"\\n", b"\\r", b"65535\n"]
    tape_marks = [b"\xd3" * 10, b"\x9c" * 6, b"\xaf" * 5, b"\x9c" + b"\x55" * 8, b":10C00000", b"0" * 16 + b"\x1a"]
    write_dictionary("tambrel.dict", "Tambrel's menu answers and the marks of its recordings.", answers + tape_marks)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_seeds.py PELQUANE")
    make_corpora(os.path.abspath(sys.argv[1]))
    make_dictionaries()


if __name__ == "__main__":
    main()
