"""Plays the game at a pseudo-terminal of a given size, as a player at the keys would.

Each step sends keys and then waits for what the player would wait for: a text drawn on the
screen (never a length of time), up to a generous limit that only a hung game reaches.
Usage: play_at_a_terminal.py PROGRAM DATA COLUMNS ROWS SCRIPT OUT
SCRIPT lines: 'keys TEXT' (Python escapes: \\x1b is Escape, \\r Enter), 'until REGEX' (on the
screen drawn since the last step), 'frame REGEX' and 'gone REGEX' (the view drawn last shows it,
or no longer does), 'repeat TEXT REGEX' (keys again and again, as a held key's auto-repeat,
until the view drawn last shows the text), 'steer TEXT REGEX BELOW UNTIL' (the keys' auto-repeat
while the number REGEX's group reads in the view drawn last is below BELOW, until the view drawn
last shows UNTIL: a player holding a pedal to keep a needle in its band), 'press TEXT REGEX UNTIL'
(the keys once each time a view drawn since the last press shows REGEX, until the view drawn last
shows UNTIL: a player shifting when the gauge says so).
"""
import fcntl, os, pty, re, select, struct, sys, termios, time

LIMIT = 120.0  # seconds: a hung game, never a slow one, reaches it
REPEAT = 0.05  # a terminal's auto-repeat


def main():
    program, data, columns, rows, script, out = sys.argv[1:7]
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--data", data])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", int(rows), int(columns), 0, 0))
    seen, everything = [""], [""]

    def read(timeout):
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return False
        try:
            chunk = os.read(fd, 65536).decode("utf-8", "replace")
        except OSError:
            return False
        seen[0] += chunk
        everything[0] += chunk
        return True

    def last_view(text=seen):
        # Each view is drawn over the last one from the top left.
        at = text[0].rfind("\x1b[H\x1b[J")
        return text[0][at:] if at >= 0 else ""

    def on_screen():
        # What the player sees now, drawn before the last keys or after: a key the game took
        # without a change to draw leaves it as it was.
        return last_view(everything)

    def until(pattern, send=None, where=lambda: seen[0], absent=False, sending=lambda: True):
        start = time.monotonic()
        last = 0.0
        while (re.search(pattern, where(), re.M) is None) != absent:
            if time.monotonic() - start > LIMIT:
                open(out, "w", newline="").write(everything[0])
                sys.exit(("still drawn: %s" if absent else "never drawn: %s") % pattern)
            if send is not None and time.monotonic() - last >= REPEAT and sending():
                os.write(fd, send)
                last = time.monotonic()
            read(REPEAT)

    for number, line in enumerate(open(script).read().splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        verb, _, rest = line.partition(" ")
        if verb == "keys":
            seen[0] = ""
            os.write(fd, rest.encode().decode("unicode_escape").encode())
        elif verb == "until":
            until(rest)
        elif verb == "frame":
            until(rest, where=last_view)
        elif verb == "gone":
            until(rest, where=lambda: last_view() or rest, absent=True)
        elif verb == "repeat":
            text, _, pattern = rest.partition(" ")
            until(pattern, text.encode().decode("unicode_escape").encode(), where=last_view)
        elif verb == "steer":
            text, gauge, below, pattern = rest.split(" ", 3)

            def low(gauge=re.compile(gauge), below=float(below)):
                reading = gauge.findall(on_screen())
                return bool(reading) and float(reading[-1]) < below

            until(pattern, text.encode().decode("unicode_escape").encode(), where=on_screen, sending=low)
        elif verb == "press":
            text, cue, pattern = rest.split(" ", 2)
            start = time.monotonic()
            while re.search(pattern, on_screen(), re.M) is None:
                if time.monotonic() - start > LIMIT:
                    open(out, "w", newline="").write(everything[0])
                    sys.exit("never drawn: %s" % pattern)
                # A press waits for a view drawn since the one before it.
                if re.search(cue, last_view(), re.M):
                    os.write(fd, text.encode().decode("unicode_escape").encode())
                    seen[0] = ""
                read(REPEAT)
        else:
            sys.exit("line %d: unknown step %s" % (number, verb))
    # The game ends with its input: Ctrl-D, then all it draws until it closes the terminal.
    os.write(fd, b"\x04")
    while read(None):
        pass
    os.waitpid(pid, 0)
    open(out, "w", newline="").write(everything[0])


main()
