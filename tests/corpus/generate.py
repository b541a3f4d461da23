#!/usr/bin/env python3
"""Writes the checker's report corpus: generated programs over every statement family.

The programs are committed with the reports the checker gave for them; the corpus test runs the
checker again and compares byte for byte. Run this only to extend the corpus, then record the
reports with record.sh using a checker whose behaviour is known to be right.
"""
import pathlib
import random
import re

here = pathlib.Path(__file__).resolve().parent
tests = here.parent

literal = re.compile(r'L"((?:[^"\\]|\\.)*)"')


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        n = text[i + 1]
        if n in 'uU':
            width = 4 if n == 'u' else 8
            out.append(chr(int(text[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif n == 'x':
            m = re.match(r'[0-9a-fA-F]+', text[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            out.append({'n': '\n', 't': '\t', 'r': '\r', '0': '\0'}.get(n, n))
            i += 2
    return ''.join(out)


def harvested():
    """Lines and string texts that the grammar and content tests use, in file order."""
    lines, texts = [], []
    for path in sorted((tests / 'grammar').glob('*_test.cpp')) + sorted((tests / 'contents').glob('*_test.cpp')):
        for m in literal.finditer(path.read_text(encoding='utf-8')):
            s = unescape(m.group(1))
            if '\n' in s or '\0' in s or '\r' in s:
                continue
            if re.match(r'\s*\d', s):
                lines.append(re.sub(r'^\s*\d+\s?', '', s))
            elif s and not re.search(r' (ref|set) ', s):
                texts.append(s)
    return lines, texts


families = [
    'let a=b*2+c/3-int(d)', 'x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)', 'for i=1 to n step 2:s=s+a(i):next i',
    'if a>1 and b<2 then {t} else {t}', 'if x$="y" then k=k+1:goto {t}', 'on k+1 gosub {t},{t},{t}',
    'on error goto {t}', 'gosub {t}:return', 'resume next', 'restore {t}:run {t}', 'z=abs(sin(a)*cos(b))',
    'data 1,2,"ab",&hff,-3', 'read a,b$,c(1)', 'print a;b$,tab(3);spc(2)', 'input "q";a,b$', 'dim a(10),b$(3,3)',
    'def fn f(x)=x*2', 'print #-1,a', 'input #-1,a$', 'poke &hfa00,peek(&hfa01)', 'open "f" for input as #1',
    'field #1,10 as a$', 'lset a$=b$', 'get #1,2', 'screen 2,2,2', 'color 1,2,3', 'line (0,0)-(10,10),1,bf',
    'pset (a,b),3', 'circle (100,100),50,1', 'paint (10,10),1,2', 'locate 1,2', 'cls:end', 'play "cdefgab"',
    'play "o4t120l8v15c+d-e#"', 'talk "f1kon'"'"'nitiwa."', 'sound 1,2', 'bgm 1', 'width 40,20', 'console 0,24,0',
    'key 1,"list"', 'cload "a"', 'csave "b"', 'bload "c",&h100', 'bsave "d",&h100,&h200', 'exec &h100',
    'list 10-20', 'auto 100,10', 'delete 10-20', 'renum 100,10,10', "rem a remark:goto 9", "' note",
    'palet 1,2', 'out &h10,1', 'wait &h10,1', 'roll 1', 'clear 300', 'files', 'kill "x"', 'name "a" as "b"',
    'merge "m"', 'erase a', 'error 5', 'stop', 'cont', 'tron:troff', 'menu', 'new', 'lprint a$',
    'get @(0,0)-(7,7),a%', 'put @(0,0),a%', 'cload *a', 'csave *a', 'list v', 'llist v', 'kanji 1',
    'a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")', 'b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)',
    'a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)',
    'if a$<b$ or c>=d then print "x" else print "y"', 'a(1,2)=b(3)*-c+not d', 'total=tot+1:tota=2',
    'on x goto {t},{t}', 'next', 'return', 'goto {t} extra', 'gosub {t}:\'', 'then', 'a=', 'for i=1',
]

mutation_chars = ' ()":\',;=+-*/<>$#&@.0123456789abcdefghijklmnopqrstuvwxyz\u3042\u30a2\uff21\t'


def mutate(rng, line):
    if not line:
        return rng.choice(mutation_chars)
    i = rng.randrange(len(line))
    kind = rng.randrange(4)
    if kind == 0:
        return line[:i] + line[i + 1:]
    if kind == 1:
        return line[:i] + rng.choice(mutation_chars) + line[i:]
    if kind == 2:
        j = rng.randrange(len(line))
        return line[:min(i, j)] + line[max(i, j):]
    return line[:i] + line[i:i + 3] * rng.randrange(1, 4) + line[i:]


def content_line(rng, texts):
    text = rng.choice(texts).replace('"', '')
    return rng.choice(['play "{}"', 'talk "{}"', 'data {}', 'a$="{}"', 'data "{}",1', 'print "{}"']).format(text)


def clean_program(rng, count):
    numbers = [(k + 1) * 10 for k in range(count)]
    out = []
    for n in numbers:
        body = rng.choice(families[:60])
        while '{t}' in body:
            body = body.replace('{t}', str(rng.choice(numbers)), 1)
        out.append('{} {}'.format(n, body))
    return out


def program(rng, lines, texts, count):
    numbers, out, n = [], [], 0
    for _ in range(count):
        n += rng.choice([10, 10, 10, 5, 1, 100])
        numbers.append(n)
    for k in range(count):
        roll = rng.random()
        if roll < 0.45:
            body = rng.choice(lines)
        elif roll < 0.75:
            body = rng.choice(families)
        else:
            body = content_line(rng, texts)
        while '{t}' in body:
            target = rng.choice(numbers) if rng.random() < 0.85 else rng.randrange(1, 70000)
            body = body.replace('{t}', str(target), 1)
        if rng.random() < 0.2:
            body = mutate(rng, body)
        if rng.random() < 0.15:
            body = body + ':' + rng.choice(families).replace('{t}', str(rng.choice(numbers)))
        number = numbers[k]
        r = rng.random()
        if r < 0.02:
            head = ''
        elif r < 0.04:
            head = str(numbers[max(0, k - 2)]) + ' '
        elif r < 0.05:
            head = ' ' + str(number) + '  '
        else:
            head = str(number) + ' '
        line = head + body
        if rng.random() < 0.1:
            line = line.upper()
        if rng.random() < 0.01:
            line = ''
        out.append(line)
    return out


def write(path, lines, crlf):
    end = '\r\n' if crlf else '\n'
    data = end.join(lines) + end
    path.write_bytes(data.encode('cp932', errors='replace'))


def main():
    rng = random.Random(20261221)
    lines, texts = harvested()
    target = here / 'programs'
    target.mkdir(exist_ok=True)
    for k in range(24):
        count = 200 if k < 20 else 1000
        write(target / 'program{:02d}.bas'.format(k), program(rng, lines, texts, count), crlf=k % 3 == 0)
    for k in range(3):
        write(target / 'clean{:02d}.bas'.format(k), clean_program(rng, 300), crlf=k == 1)
    # Every harvested line once, in order, so that no test example is left out.
    write(target / 'harvest.bas', ['{} {}'.format((i + 1) * 10, s) for i, s in enumerate(lines)], crlf=False)


if __name__ == '__main__':
    main()
