"""Reads what the program wrote: a saved project and a printed PDF. Knows the file formats, not the program."""
import re
import subprocess
import zlib

from desktop import Failure, Image


class Project:
    """A saved project: the container's entries and the project text in it."""

    def __init__(self, path):
        self.path = path
        self.entries = self._read_container(path.read_bytes())
        main = [entry for entry in self.entries if entry.get("Name", "").endswith(".vnp")]
        if not main:
            raise Failure(f"{path.name}: the container holds no project text")
        self.text = main[-1]["data"].decode("utf-8-sig")

    @staticmethod
    def _read_container(data):
        entries, position = [], 0
        while position < len(data):
            end = data.find(b"\n", position)
            end = len(data) if end < 0 else end
            line = data[position:end].rstrip(b"\r").decode("utf-8")
            position = end + 1
            if line.startswith("["):
                entries.append({"section": line})
            elif "=" in line and entries:
                key, value = line.split("=", 1)
                entries[-1][key] = value
                if key == "DataSize":
                    size = int(value)
                    if position + size > len(data):
                        raise Failure(f"an entry's data runs past the end of the file: {entries[-1]}")
                    entries[-1]["data"] = data[position:position + size]
                    position += size
        for entry in entries:
            if "UncpSize" in entry:
                entry["data"] = zlib.decompress(entry["data"])
                if len(entry["data"]) != int(entry["UncpSize"]):
                    raise Failure(f"entry {entry.get('Name')} inflates to {len(entry['data'])} bytes, not "
                                  f"{entry['UncpSize']}")
        return entries

    def file(self, name):
        """The data of the entry of that name, or None."""
        return next((entry["data"] for entry in self.entries if entry.get("Name") == name), None)

    def sections(self, name):
        """The key lists of each section of that name; `Part` also matches the numbered [Part7]."""
        found, current = [], None
        for line in self.text.splitlines():
            if line.startswith("["):
                current = [] if re.fullmatch(rf"\[{name}\d*\]", line) else None
                if current is not None:
                    found.append(current)
            elif current is not None and "=" in line:
                current.append(tuple(line.split("=", 1)))
        return found

    def walls(self):
        return [value.split("|") for section in self.sections("RoomWalls") for key, value in section
                if re.fullmatch(r"Wall\d+", key)]

    def parts(self):
        return [dict(section) for section in self.sections("Part")]

    def floor_textures(self):
        return [value.split("|")[0] for section in self.sections("FloorPlanDef") for key, value in section
                if re.fullmatch(r"FloorAppear\d+", key) and value.split("|")[0]]

    def drawing_text(self):
        """The floors with their walls, rooms and objects, without the numbers in section names, which only count in
        their order. The settings before them take defaults from the program's options."""
        floors = self.text[self.text.find("\n[Floor]"):]
        return re.sub(r"^\[(\w+?)\d+\]", r"[\1]", floors, flags=re.M)


class Pdf:
    """A PDF as poppler's tools see it."""

    def __init__(self, path):
        self.path = path
        self.info = dict(re.findall(r"^([\w ]+):\s*(.*)$", self._run("pdfinfo", path), re.M))
        self.text = self._run("pdftotext", "-layout", path, "-")

    @staticmethod
    def _run(*command):
        result = subprocess.run([str(part) for part in command], capture_output=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"{command[0]} cannot read {command[1]}: {result.stderr.decode().strip()}")
        return result.stdout.decode("utf-8", "replace")

    def pages(self):
        return int(self.info.get("Pages", 0))

    def page_size(self):
        """Width and height in points, rounded."""
        found = re.match(r"([\d.]+) x ([\d.]+) pts", self.info.get("Page size", ""))
        return (round(float(found[1])), round(float(found[2]))) if found else None

    def render(self, page=1, resolution=30):
        result = subprocess.run(["pdftoppm", "-r", str(resolution), "-f", str(page), "-l", str(page), str(self.path)],
                                capture_output=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"pdftoppm cannot draw {self.path}: {result.stderr.decode().strip()}")
        return Image.from_ppm(result.stdout)
