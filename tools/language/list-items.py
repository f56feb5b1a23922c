#!/usr/bin/env python3
"""Lists every language item that the program asks for, as a language file that a translator can start from.

The items are found where the code asks for them (Localize, LocalizeQ, GetMessageString, GetLibraryString, the rows
of LocalizeForm and LocalizeToolTips, the tables of language items), in the Designer forms whose texts are the
defaults of rows without one, and in the built-in object and texture libraries, whose names are items too.

    tools/language/list-items.py                 the listing, in the language file's own form
    tools/language/list-items.py --where         the same, with the places that ask for each item
    tools/language/list-items.py --conflicts     only the items asked for with two different English defaults
    tools/language/list-items.py --unresolved    the calls whose section, item or default could not be read, and the
                                                 library names that no item translates
    tools/language/list-items.py --json          every item with all its defaults, for checks

An item asked for with two different English defaults is listed with its first default and a comment line that names
the others. The exit status is 0, or 1 with --unresolved when there are such calls.
"""

import argparse
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from collections import OrderedDict
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The order in which the named sections stand in a language file; the others follow by name.
MAIN_SECTIONS = ["Messages", "Library", "MainMenu", "LayersWindow", "Toolbar", "OptionsDlg", "Explore3DDlg",
                 "TransformDlg", "ObjectPropertiesDlg", "ObjectAdvancedPropertiesDlg", "RoomPropertiesDlg",
                 "RoomMngDlg", "ObjectPopupMenu", "WallPropertiesDlg", "EditWallsDlg", "NewObjectPopupMenu",
                 "PartsListDlg", "PartListExportDlg", "PrintDlg", "LabelPropertiesDlg", "RenameDlg", "ExportHTMLDlg"]

STRING = r'"(?:[^"\\\n]|\\.)*"'
# Adjacent literals have been joined before these are applied.
NUMBER = r'(0[xX][0-9a-fA-F]+|\d+)'
IDENT = r'[A-Za-z_][A-Za-z_0-9]*'
TARGET = r'(this|[A-Za-z_][A-Za-z_0-9]*(?:(?:->|\.)[A-Za-z_][A-Za-z_0-9]*)*)'


class Item:
    def __init__(self):
        self.defaults = OrderedDict()  # English default -> places

    def add(self, english, place):
        self.defaults.setdefault(english, []).append(place)


class Listing:
    def __init__(self):
        self.sections = {}
        self.unresolved = []

    def add(self, section, number, english, place):
        if english is None or english == "":
            return
        self.sections.setdefault(section, {}).setdefault(number, Item()).add(english, place)

    def ordered_sections(self):
        named = [name for name in MAIN_SECTIONS if name in self.sections]
        return named + sorted(name for name in self.sections if name not in MAIN_SECTIONS)


# ---------------------------------------------------------------------------------------------------------------------
# Reading C++


def unquote(literal):
    """The text of a C++ string literal, as the program holds it."""
    body = literal[1:-1]
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "r": "\r"}
    out, i = [], 0
    while i < len(body):
        ch = body[i]
        if ch == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            if nxt in escapes:
                out.append(escapes[nxt])
                i += 2
                continue
            if nxt == "x":
                match = re.match(r"[0-9a-fA-F]+", body[i + 2:])
                out.append(chr(int(match.group(0), 16)))
                i += 2 + len(match.group(0))
                continue
        out.append(ch)
        i += 1
    return "".join(out)


def strip_comments(text):
    """Blanks out comments, keeping strings and line numbers."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:end]))
            i = end
        elif text[i] == '"' and not re.match(r"R$", text[max(0, i - 1):i]):
            match = re.compile(STRING).match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def join_literals(text):
    """Joins "a" "b" into "ab" across blanks and line breaks, keeping the line count by appending the breaks."""
    pattern = re.compile(r"(" + STRING + r")(\s+)(" + STRING + r")")
    while True:
        joined = pattern.sub(lambda m: m.group(1)[:-1] + m.group(3)[1:] + "\n" * m.group(2).count("\n"), text)
        if joined == text:
            return text
        text = joined


class Source:
    def __init__(self, path):
        self.path = path
        self.name = str(path.relative_to(ROOT))
        self.text = join_literals(strip_comments(path.read_text(encoding="utf-8")))

    def place(self, offset):
        return "%s:%d" % (self.name, self.text.count("\n", 0, offset) + 1)


def read_constants(sources):
    """Named string constants of every file: constexpr char kSection[] = "Textures"; and the like."""
    pattern = re.compile(r"\b(?:constexpr|const)\s+(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?)?(" + IDENT +
                         r")\s*(?:\[\s*\])?\s*=\s*(" + STRING + r")")
    constants, per_file = {}, {}
    for source in sources:
        local = {}
        for match in pattern.finditer(source.text):
            local[match.group(1)] = unquote(match.group(2))
        per_file[source.name] = local
        for name, value in local.items():
            constants.setdefault(name, value)
    return constants, per_file


def matching(text, start, opening, closing):
    """The offset just past the bracket that closes the one at `start`, with strings passed over."""
    depth, i = 0, start
    literal = re.compile(STRING)
    while i < len(text):
        ch = text[i]
        if ch == '"':
            match = literal.match(text, i)
            i = match.end() if match else i + 1
            continue
        if ch == opening:
            depth += 1
        elif ch == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def number_of(token):
    return int(token, 16) if token.lower().startswith("0x") else int(token)


# ---------------------------------------------------------------------------------------------------------------------
# Designer forms


class Form:
    """The texts of one .ui file by object name: text, title, window title, tab title and tool tip."""

    def __init__(self, path):
        self.texts, self.titles, self.tooltips = {}, {}, {}
        self.window_title = None
        root = ElementTree.parse(path).getroot()
        top = root.find("widget")
        for element in root.iter():
            name = element.get("name")
            if element.tag not in ("widget", "action") or not name:
                continue
            for prop in element.findall("property"):
                value = prop.find("string")
                if value is None or value.text is None:
                    continue
                kind = prop.get("name")
                if kind == "text":
                    self.texts[name] = value.text
                elif kind == "title":
                    self.titles[name] = value.text
                elif kind == "windowTitle":
                    self.titles.setdefault(name, value.text)
                    if element is top:
                        self.window_title = value.text
                elif kind == "toolTip":
                    self.tooltips[name] = value.text
            for attribute in element.findall("attribute"):
                value = attribute.find("string")
                if attribute.get("name") == "title" and value is not None and value.text:
                    self.titles.setdefault(name, value.text)

    def caption(self, target):
        if target == "this":
            return self.window_title
        name = re.split(r"->|\.", target)[-1]
        return self.texts.get(name, self.titles.get(name))

    def tooltip(self, target):
        return self.tooltips.get(re.split(r"->|\.", target)[-1])


class Forms:
    def __init__(self):
        self.by_name = {}
        for path in (ROOT / "src").rglob("*.ui"):
            self.by_name[path.stem] = Form(path)

    def of(self, source):
        """The forms that a source uses, through its own includes and those of its header."""
        names = re.findall(r'#include\s+"(?:[^"]*/)?ui_(\w+)\.h"', source.text)
        header = source.path.with_suffix(".h")
        if header.exists() and header != source.path:
            names += re.findall(r'#include\s+"(?:[^"]*/)?ui_(\w+)\.h"', header.read_text(encoding="utf-8"))
        # Forms named in a header by forward declaration: namespace Ui { class CVxFooDlg; }
        for text in [source.text] + ([header.read_text(encoding="utf-8")] if header.exists() else []):
            for match in re.finditer(r"namespace\s+Ui\s*\{([^}]*)\}", text):
                for cls in re.findall(r"class\s+(\w+)", match.group(1)):
                    names += [stem for stem, form in self.by_name.items() if self.class_of(stem) == cls]
        seen = []
        for name in names:
            if name in self.by_name and name not in seen:
                seen.append(name)
        return [self.by_name[name] for name in seen]

    _classes = {}

    def class_of(self, stem):
        if stem not in self._classes:
            path = next((ROOT / "src").rglob(stem + ".ui"))
            cls = ElementTree.parse(path).getroot().find("class")
            self._classes[stem] = cls.text if cls is not None else stem
        return self._classes[stem]


# ---------------------------------------------------------------------------------------------------------------------
# The places that ask for texts


class Extractor:
    def __init__(self, listing, forms, constants, per_file):
        self.listing = listing
        self.forms = forms
        self.constants = constants
        self.per_file = per_file
        self.pending = []

    def finish(self):
        for section, item, what in self.pending:
            if item not in self.listing.sections.get(section, {}):
                self.listing.sections.setdefault(section, {})[item] = Item()

    def section_of(self, source, token):
        token = token.strip()
        if token.startswith('"'):
            return unquote(token)
        return self.per_file[source.name].get(token, self.constants.get(token))

    def english_of(self, source, token):
        token = token.strip()
        wrapped = re.fullmatch(r"(?:CVxString|QString|QStringLiteral|QLatin1String)\s*\(\s*(" + STRING + r")\s*\)",
                               token)
        if wrapped:
            token = wrapped.group(1)
        if re.fullmatch(STRING, token):
            return unquote(token)
        return None

    def unresolved(self, source, offset, what):
        self.listing.unresolved.append("%s: %s" % (source.place(offset), what))

    # Localize("Messages", 5, "Open"), LocalizeQ(...), CVxLocalize::GetString(...), GetMessageString(5, "Open")
    def direct_calls(self, source):
        call = re.compile(r"\b(Localize|LocalizeQ|GetString|TryGetString|GetMessageString|GetLibraryString)\s*\(")
        for match in call.finditer(source.text):
            open_at = match.end() - 1
            args = split_arguments(source.text[open_at + 1:matching(source.text, open_at, "(", ")") - 1])
            function = match.group(1)
            if function in ("GetMessageString", "GetLibraryString"):
                section = "Messages" if function == "GetMessageString" else "Library"
                args = ['"%s"' % section] + args
            if len(args) < 3:
                continue
            section = self.section_of(source, args[0])
            item = re.fullmatch(NUMBER, args[1].strip())
            if function == "TryGetString":
                forms = self.forms.of(source)
                if section and item and forms and forms[0].window_title:
                    self.listing.add(section, number_of(item.group(1)), forms[0].window_title,
                                     source.place(match.start()))
                elif item:
                    self.unresolved(source, match.start(), "TryGetString without a default")
                continue
            english = self.english_of(source, args[2])
            if section and item and english is not None:
                self.listing.add(section, number_of(item.group(1)), english, source.place(match.start()))
            elif not self.is_known_indirect(source, args):
                self.unresolved(source, match.start(), "%s(%s)" % (function, ", ".join(a.strip() for a in args)))

    def is_known_indirect(self, source, args):
        """Calls whose items come from tables, files or wrappers that the other readers list."""
        return any(re.fullmatch(IDENT + r"(?:(?:\.|->)" + IDENT + r")*", a.strip()) is not None for a in args[1:3]) \
            or "+" in args[1] or source.name.startswith("src/foundation/text/Localize")

    # LocalizeForm("WallPropertiesDlg", {{this, 1}, {m_ui->LbHeight, 5}, {m_ui->LbLength, 7, "Length", ":"}});
    def form_rows(self, source):
        call = re.compile(r"\b(LocalizeForm|LocalizeToolTips)\s*\(")
        row = re.compile(r"\{\s*" + TARGET + r"\s*,\s*" + NUMBER + r"\s*(?:,\s*(" + STRING + r"|nullptr)\s*)?"
                         r"(?:,\s*(" + STRING + r")\s*)?\}")
        for match in call.finditer(source.text):
            open_at = match.end() - 1
            inside = source.text[open_at + 1:matching(source.text, open_at, "(", ")") - 1]
            args = split_arguments(inside)
            if len(args) < 2 or not args[1].strip().startswith("{"):
                continue
            section = self.section_of(source, args[0])
            if section is None:
                self.unresolved(source, match.start(), "%s section %s" % (match.group(1), args[0].strip()))
                continue
            tooltips = match.group(1) == "LocalizeToolTips"
            for cell in row.finditer(args[1]):
                target, item = cell.group(1), number_of(cell.group(2))
                english = unquote(cell.group(3)) if cell.group(3) and cell.group(3) != "nullptr" else None
                if english is None:
                    english = self.form_text(source, target, tooltips)
                    suffix = unquote(cell.group(4)) if cell.group(4) else ""
                    if english and suffix and english.endswith(suffix):
                        english = english[:-len(suffix)]
                if english is None:
                    # A tool tip that the form lacks is fine while another place gives the item its default.
                    self.pending.append((section, item, "%s: %s row %s, %d: no text in the form" %
                                         (source.place(match.start()), section, target, item)))
                    continue
                self.listing.add(section, item, english, source.place(match.start()))

    def form_text(self, source, target, tooltip):
        for form in self.forms.of(source):
            text = form.tooltip(target) if tooltip else form.caption(target)
            if text is not None:
                return text
        return None

    # localize.LocalizeToolTip("PartsListDlg", 9, m_ui->BtnGroupByType);
    def widget_setters(self, source):
        call = re.compile(r"\b(LocalizeLabel|LocalizeButton|LocalizeAction|LocalizeGroupBox|LocalizeToolTip)\s*\(")
        for match in call.finditer(source.text):
            open_at = match.end() - 1
            args = split_arguments(source.text[open_at + 1:matching(source.text, open_at, "(", ")") - 1])
            if len(args) != 3 or not re.fullmatch(NUMBER, args[1].strip()):
                continue
            section = self.section_of(source, args[0])
            english = self.form_text(source, args[2].strip(), match.group(1) == "LocalizeToolTip")
            if section and english is not None:
                self.listing.add(section, number_of(args[1].strip()), english, source.place(match.start()))
            else:
                self.unresolved(source, match.start(), "%s without a form text" % match.group(1))

    # Tables of language items: {"Toolbar", 2, "Open"}, also inside larger rows.
    def tables(self, source):
        triple = re.compile(r"\{\s*(" + STRING + r"|" + IDENT + r")\s*,\s*" + NUMBER + r"\s*,\s*(" + STRING + r")")
        for match in triple.finditer(source.text):
            section = self.section_of(source, match.group(1))
            if section is None or section not in self.known_sections():
                continue
            # Rows such as {"Rectangle", 16, "Rectangle"} name a keyword, not a section.
            self.listing.add(section, number_of(match.group(2)), unquote(match.group(3)), source.place(match.start()))

    def known_sections(self):
        return set(MAIN_SECTIONS) | set(self.listing.sections) | {"Units", "LibraryPages", "Textures"}

    # Functions that take an item and its default and pass them on with a fixed section:
    #     QString SizeText(int item, const char* english, ...) { return Localize("RoomPropertiesDlg", item, english) }
    # and tables whose rows hold an item and a default for one section, such as {5, "Width"}.
    def wrappers(self, source):
        definition = re.compile(r"\b(" + IDENT + r")\s*\(\s*int\s+(" + IDENT + r")\s*,\s*(?:const\s+)?"
                                r"(?:char\s*\*|CVxString\s*&|QString\s*&)\s*(" + IDENT + r")[^)]*\)\s*(?:const\s*)?\{")
        for match in definition.finditer(source.text):
            name, item_param, english_param = match.groups()
            body = source.text[match.end() - 1:matching(source.text, match.end() - 1, "{", "}")]
            inner = re.search(r"\b(?:Localize|LocalizeQ)\s*\(\s*(" + STRING + r"|" + IDENT + r")\s*,\s*" +
                              item_param + r"\s*,\s*" + english_param + r"\b", body)
            if not inner:
                continue
            section = self.section_of(source, inner.group(1))
            calls = re.compile(r"\b" + name + r"\s*\(\s*" + NUMBER + r"\s*,\s*(" + STRING + r")")
            for call in calls.finditer(source.text):
                self.listing.add(section, number_of(call.group(1)), unquote(call.group(2)), source.place(call.start()))


def split_arguments(text):
    """Splits a call's arguments at the commas of its own level."""
    args, depth, current, i = [], 0, [], 0
    literal = re.compile(STRING)
    while i < len(text):
        ch = text[i]
        if ch == '"':
            match = literal.match(text, i)
            end = match.end() if match else i + 1
            current.append(text[i:end])
            i = end
            continue
        if ch in "({[":
            depth += 1
        elif ch in ")}]":
            depth -= 1
        if ch == "," and depth == 0:
            args.append("".join(current))
            current = []
        else:
            current.append(ch)
        i += 1
    if current or args:
        args.append("".join(current))
    return args


# ---------------------------------------------------------------------------------------------------------------------
# The tables that the readers above cannot see, each read where it stands


def read_special_tables(listing, sources_by_name, constants):
    def source(name):
        if name not in sources_by_name:
            sys.exit("%s is gone: tell %s where its language items are now" % (name, Path(__file__).name))
        return sources_by_name[name]

    # Part type names: {"Rectangle", 16, "Rectangle"}, in "Messages"; kNotLocalized rows have no item.
    types = source("src/model/parts/PartType.cpp")
    for match in re.finditer(r"\{\s*" + STRING + r"\s*,\s*" + NUMBER + r"\s*,\s*(" + STRING + r")\s*\}", types.text):
        listing.add("Messages", number_of(match.group(1)), unquote(match.group(2)), types.place(match.start()))

    # Library page titles: {"Shapes", 1, "Basic Shapes"}, in "LibraryPages".
    pages = source("src/library/LibraryPage.cpp")
    section = unquote(re.search(r"kSection\[\]\s*=\s*(" + STRING + r")", pages.text).group(1))
    for match in re.finditer(r"\{\s*" + STRING + r"\s*,\s*" + NUMBER + r"\s*,\s*(" + STRING + r")\s*\}", pages.text):
        listing.add(section, number_of(match.group(1)), unquote(match.group(2)), pages.place(match.start()))

    # The texture library's own pages: {"My Textures", 1, EVxTexturePageKind::User, ...}, in "Textures".
    textures = source("src/library/TextureLibrary.cpp")
    for match in re.finditer(r"\{\s*(" + STRING + r")\s*,\s*" + NUMBER + r"\s*,\s*EVxTexturePageKind::", textures.text):
        listing.add("Textures", number_of(match.group(2)), unquote(match.group(1)), textures.place(match.start()))

    # Check boxes of the export dialog: {ui.ChkSizeW, {5, "Width"}}, in "ObjectPropertiesDlg".
    export = source("src/dialogs/output/PartListExportDlg.cpp")
    for match in re.finditer(r"\{\s*" + TARGET + r"\s*,\s*\{\s*" + NUMBER + r"\s*,\s*(" + STRING + r")\s*\}\s*\}",
                             export.text):
        listing.add("ObjectPropertiesDlg", number_of(match.group(2)), unquote(match.group(3)),
                    export.place(match.start()))

    # Unit names: long names are items 1 to 8 of "Units", area names items 11 to 18, after the short name + "²".
    units = source("src/foundation/text/Units.cpp")
    first_long = int(re.search(r"kFirstLongNameItem\s*=\s*(\d+)", units.text).group(1))
    first_area = int(re.search(r"kFirstAreaNameItem\s*=\s*(\d+)", units.text).group(1))
    table = re.search(r"kUnits\s*\[[^\]]*\]\s*=\s*\{(.*?)\};", units.text, re.S)
    rows = re.findall(r"\{\s*(" + STRING + r")\s*,\s*[0-9.]+\s*,\s*(" + STRING + r")\s*\}", table.group(1))
    for code, (key, long_name) in enumerate(rows):
        key, long_name = unquote(key), unquote(long_name)
        place = units.place(table.start())
        listing.add("Units", first_long + code, long_name, place)
        short = key if key == '"' else long_name
        listing.add("Units", first_area + code, short + "\u00b2", place)

    # The web page's plug-in warning, whose default is formatted with the viewers' addresses.
    web = source("src/dialogs/output/WebPage.cpp")
    warning = re.search(r"Formatted\s*\(\s*(" + STRING + r")\s*,\s*(" + IDENT + r")\s*,\s*(" + IDENT + r")\s*\)",
                        web.text)
    if warning:
        text = unquote(warning.group(1)).replace("%s", constants.get(warning.group(2), "%s"), 1)
        text = text.replace("%s", constants.get(warning.group(3), "%s"), 1)
        item = re.search(r'Localize\s*\(\s*"ExportHTMLDlg"\s*,\s*' + NUMBER, web.text)
        listing.add("ExportHTMLDlg", number_of(item.group(1)), text, web.place(warning.start()))


def read_libraries(listing):
    """The names of the built-in library objects ("Library", by object id) and of the built-in textures."""
    library = ROOT / "data" / "library.vnl"
    name = str(library.relative_to(ROOT))
    for section in parse_ini(library):
        caption, ident = section.get("Caption"), section.get("LibObjID", "0")
        if not caption or caption.startswith("@"):
            continue
        if ident.lstrip("-").isdigit() and int(ident) > 0:
            listing.add("Library", int(ident), caption, name)
        else:
            listing.unresolved.append('%s [%s]: "%s" has no object id to translate it by' % (name, section[""], caption))
    textures = ROOT / "data" / "textures" / "textures.vntl"
    name = str(textures.relative_to(ROOT))
    for section in parse_ini(textures):
        if not section.get("Name"):
            continue
        if section.get("NameItem", "0").isdigit() and int(section["NameItem"]) > 0:
            listing.add("Textures", int(section["NameItem"]), section["Name"], name)
        else:
            listing.unresolved.append('%s [%s]: "%s" has no NameItem' % (name, section[""], section["Name"]))


def parse_ini(path):
    sections, current = [], None
    for line in path.read_text(encoding="utf-8-sig").splitlines():
        if line.startswith("["):
            current = {"": line.strip("[]")}
            sections.append(current)
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current.setdefault(key, value)
    return sections


# ---------------------------------------------------------------------------------------------------------------------
# Output


def escape(text):
    return text.replace("\r\n", "\\n").replace("\n", "\\n")


def collect():
    listing = Listing()
    paths = sorted(p for p in (ROOT / "src").rglob("*") if p.suffix in (".cpp", ".h"))
    sources = [Source(p) for p in paths]
    constants, per_file = read_constants(sources)
    extractor = Extractor(listing, Forms(), constants, per_file)
    # Direct calls first, so that the tables know every section that the code names.
    for source in sources:
        extractor.direct_calls(source)
        extractor.form_rows(source)
        extractor.widget_setters(source)
        extractor.wrappers(source)
    for source in sources:
        extractor.tables(source)
    read_special_tables(listing, {s.name: s for s in sources}, constants)
    read_libraries(listing)
    extractor.finish()
    return listing


def write_listing(listing, out, where):
    out.write("\ufeff\n[Main]\nLanguage=\nLanguageID=\nEncoding=utf-8\nDefCountry=\nHelpFile=\nWhatsnew=\nCredits=\n")
    for section in listing.ordered_sections():
        out.write("\n[%s]\n" % section)
        for number in sorted(listing.sections[section]):
            item = listing.sections[section][number]
            defaults = list(item.defaults.items())
            if not defaults:
                out.write("# Item%d has no English default: the widget shows none\nItem%d=\n" % (number, number))
                continue
            if where:
                out.write("# %s\n" % ", ".join(sorted(set(defaults[0][1]))))
            out.write("Item%d=%s\n" % (number, escape(defaults[0][0])))
            for english, places in defaults[1:]:
                out.write("# Item%d is also asked for as \"%s\" (%s)\n" % (number, escape(english), places[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--where", action="store_true", help="name the places that ask for each item")
    group.add_argument("--conflicts", action="store_true", help="list the items with two English defaults")
    group.add_argument("--unresolved", action="store_true", help="list the calls that could not be read")
    group.add_argument("--json", action="store_true", help="every item with all its defaults, as JSON")
    args = parser.parse_args()
    sys.stdout.reconfigure(encoding="utf-8", newline="\r\n")
    listing = collect()
    if args.unresolved:
        for line in listing.unresolved:
            print(line)
        return 1 if listing.unresolved else 0
    if args.json:
        items = {section: {str(number): list(item.defaults) for number, item in sorted(listing.sections[section].items())}
                 for section in listing.ordered_sections()}
        json.dump(items, sys.stdout, ensure_ascii=False, indent=1)
        return 0
    if args.conflicts:
        for section in listing.ordered_sections():
            for number, item in sorted(listing.sections[section].items()):
                if len(item.defaults) > 1:
                    texts = " | ".join('"%s"' % escape(e) for e in item.defaults)
                    print("%s Item%d: %s" % (section, number, texts))
        return 0
    write_listing(listing, sys.stdout, args.where)
    return 0


if __name__ == "__main__":
    sys.exit(main())
