"""A private X display with a window manager, and the hands and eyes that use a program on it from outside.

Needs Xvfb, openbox, xdotool and xwd. Every wait polls with a deadline, so that a slow machine only takes longer.
"""
import os
import select
import shlex
import struct
import subprocess
import time
import zlib
from pathlib import Path


class Failure(Exception):
    """A step did not come about; the message says what was expected."""


def wait_for(what, condition, timeout, alive=None):
    """Polls until `condition()` answers something true and returns that answer.

    `alive()`, when given, is asked too, so that a program that died ends the wait at once."""
    deadline = time.monotonic() + timeout
    while True:
        answer = condition()
        if answer:
            return answer
        if alive:
            alive()
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout} s")
        time.sleep(0.1)


class Image:
    """An RGB picture, 3 bytes a pixel, rows from the top."""

    def __init__(self, width, height, rgb, x=0, y=0):
        self.width, self.height, self.rgb = width, height, rgb
        self.x, self.y = x, y  # Where it lies on the screen.

    @staticmethod
    def from_xwd(data):
        fields = struct.unpack(">25I", data[:100])
        header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
        # The window's place on the screen, which a window partly off the screen has below 0.
        left, top = struct.unpack(">ii", struct.pack(">II", fields[22], fields[23]))
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        masks, colors = fields[14:17], fields[19]
        size = bits_per_pixel // 8
        if size not in (3, 4) or depth < 24 or masks != (0xFF0000, 0xFF00, 0xFF):
            raise Failure(f"unexpected screen format: depth {depth}, {bits_per_pixel} bits a pixel")
        start = header_size + 12 * colors
        pixels = bytearray()
        for y in range(height):
            pixels += data[start + y * bytes_per_line:start + y * bytes_per_line + size * width]
        # Least significant byte first puts blue first; the other order ends in blue.
        red, green, blue = (2, 1, 0) if byte_order == 0 else (size - 3, size - 2, size - 1)
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[red::size], pixels[green::size], pixels[blue::size]
        return Image(width, height, bytes(rgb), left, top)

    @staticmethod
    def from_ppm(data):
        """Reads the binary form (P6) with 8-bit samples, as pdftoppm writes it."""
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("not an 8-bit binary PPM picture")
        width, height = int(fields[1]), int(fields[2])
        return Image(width, height, fields[4][:3 * width * height])

    def paste(self, other):
        """Draws `other` over this picture at its place on the screen, as far as it overlaps."""
        left, right = max(other.x, 0), min(other.x + other.width, self.width)
        for y in range(max(other.y, 0), min(other.y + other.height, self.height)):
            source = 3 * ((y - other.y) * other.width + left - other.x)
            target = 3 * (y * self.width + left)
            self.rgb[target:target + 3 * (right - left)] = other.rgb[source:source + 3 * (right - left)]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.rgb[offset:offset + 3])

    def find_color(self, color, box=None, run=1):
        """The bounding box (left, top, right, bottom; inclusive) of the pixels of exactly this colour, or None.

        With `run`, only rows of at least that many such pixels side by side count, which passes over text."""
        return self.find_pattern([color] * run, box)

    def find_pattern(self, colors, box=None):
        """The bounding box of the places where a row holds these colours side by side, as in a dotted line."""
        left, top, right, bottom = box or (0, 0, self.width - 1, self.height - 1)
        needle = b"".join(bytes(color) for color in colors)
        found = None
        for y in range(top, bottom + 1):
            row = self.rgb[3 * (y * self.width + left):3 * (y * self.width + right + 1)]
            first = self._aligned(row, needle, row.find)
            if first is None:
                continue
            last = self._aligned(row, needle, row.rfind)
            x0, x1 = left + first // 3, left + last // 3 + len(colors) - 1
            found = (x0, y, x1, y) if not found else (min(found[0], x0), found[1], max(found[2], x1), y)
        return found

    @staticmethod
    def _aligned(row, needle, find):
        """The offset of a match that begins a pixel, searching in the direction of `find`."""
        forward = find == row.find
        start, end = 0, len(row)
        while True:
            offset = find(needle, start, end)
            if offset < 0:
                return None
            if offset % 3 == 0:
                return offset
            if forward:
                start = offset + 1
            else:
                end = offset + len(needle) - 1

    def find_first(self, predicate, box, step=2):
        """The first pixel, row by row, whose colour satisfies `predicate`, or None."""
        left, top, right, bottom = box
        for y in range(top, bottom + 1, step):
            for x in range(left, right + 1, step):
                if predicate(self.pixel(x, y)):
                    return x, y
        return None

    def color_counts(self, step=2, bits=4):
        """How often each colour occurs, with `bits` bits kept of each channel, over every `step`-th pixel."""
        counts = {}
        shift = 8 - bits
        for y in range(0, self.height, step):
            for x in range(0, self.width, step):
                r, g, b = self.pixel(x, y)
                key = (r >> shift, g >> shift, b >> shift)
                counts[key] = counts.get(key, 0) + 1
        return counts

    def save_png(self, path):
        stride = 3 * self.width
        raw = b"".join(b"\0" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 1))
                               + chunk(b"IEND", b""))


class Desktop:
    """Xvfb with openbox on a free display, ended again by `close`."""

    def __init__(self, folder, width=1600, height=1000):
        self.folder = Path(folder)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.folder / "wm-home")}
        Path(self.env["HOME"]).mkdir(parents=True, exist_ok=True)
        self.processes = []
        try:
            self.display = self._start_server(width, height)
            self.env["DISPLAY"] = self.display
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _start_server(self, width, height):
        read_end, write_end = os.pipe()
        log = open(self.folder / "xvfb.log", "wb")
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                                   "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=log, stderr=log)
        self.processes.append(server)
        os.close(write_end)
        # Once it accepts clients, Xvfb writes the number of the display it took and then, separately, a line end. It
        # dies when that line end finds the pipe closed.
        answer, deadline = b"", time.monotonic() + 30
        while not answer.endswith(b"\n") and select.select([read_end], [], [], max(0, deadline - time.monotonic()))[0]:
            piece = os.read(read_end, 16)
            if not piece:
                break
            answer += piece
        os.close(read_end)
        if not answer.endswith(b"\n"):
            raise Failure("Xvfb did not start; see xvfb.log")
        return f":{answer.decode().strip()}"

    def _start_window_manager(self):
        ready = self.folder / "openbox-ready"
        log = open(self.folder / "openbox.log", "wb")
        self.processes.append(subprocess.Popen(["openbox", "--startup", f"touch {shlex.quote(str(ready))}"],
                                               env=self.env, stdout=log, stderr=log))
        wait_for("the window manager", ready.exists, 30)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()

    # Reading the screen.

    def xdotool(self, *arguments, timeout=10):
        """xdotool's output; its errors about windows that vanished meanwhile are passed over."""
        try:
            result = subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True, text=True,
                                    timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(map(str, arguments))}: no answer within {timeout} s") from None
        return result.stdout.strip() if result.returncode == 0 else None

    def find_windows(self, pattern):
        """The visible windows whose title matches the regular expression."""
        answer = self.xdotool("search", "--onlyvisible", "--name", pattern)
        return answer.split() if answer else []

    def title(self, window):
        return self.xdotool("getwindowname", window) or ""

    def titles(self):
        return {self.title(window) for window in self.find_windows(".")} - {""}

    def screenshot(self):
        """The screen as a person sees it. X reads the screen only in its own pixel format, and leaves black the
        windows that use another, as Qt's dialogs do; so each window is read by itself and laid over it, from the
        bottom up."""
        screen = self.capture()
        screen.rgb = bytearray(screen.rgb)
        for window in self.find_windows("."):
            try:
                screen.paste(self.capture(window))
            except Failure:
                pass  # Closed meanwhile.
        return screen

    def capture(self, window="root"):
        """The screen or one window, in the coordinates that `move(window, ...)` takes."""
        where = ["-root"] if window == "root" else ["-id", str(window)]
        # While the window manager puts a new frame round a window, xwd may find the old one gone, and tries again.
        for attempt in range(3):
            result = subprocess.run(["xwd", "-silent", *where], env=self.env, capture_output=True, timeout=30)
            if result.returncode == 0:
                return Image.from_xwd(result.stdout)
            time.sleep(0.2)
        raise Failure(f"xwd could not read window {window}: {result.stderr.decode().strip()}")

    # Using the keyboard and the mouse. Keys go to the active window, through the X test extension.

    def activate(self, window):
        if self.xdotool("windowactivate", "--sync", window) is None:
            raise Failure(f"window {window} ({self.title(window)!r}) could not be activated")

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 20, text, timeout=60)

    def move(self, window, x, y):
        self.xdotool("mousemove", "--window", window, int(x), int(y))

    def click(self, window, x, y, button=1):
        self.move(window, x, y)
        self.xdotool("click", button)

    def drag(self, window, start, end, steps=12):
        """Presses at `start`, moves in steps, as a hand does, and lets go at `end`."""
        self.move(window, *start)
        self.xdotool("mousedown", 1)
        for step in range(1, steps + 1):
            self.move(window, start[0] + (end[0] - start[0]) * step / steps,
                      start[1] + (end[1] - start[1]) * step / steps)
            time.sleep(0.03)
        self.xdotool("mouseup", 1)
