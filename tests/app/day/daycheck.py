#!/usr/bin/env python3
"""What every day's checker reads and compares with: the day's database on
either backend, its printouts and texts, money to the cent, and the
differences found. The checkers of the editions' days build on it.

  daycheck.py copy DATABASE FOLDER
      A copy of the day's database to change one figure in, for the
      checker's self-check: a SQLite file is copied to FOLDER/faulty.db; a
      MariaDB database (mariadb://user:password@host:port/name) to the
      database NAME_fault on the same server, where the copy an earlier case
      left gets back the tables that differ from the day's. Prints where the
      copy is.
  daycheck.py sql DATABASE SQL
      Runs SQL (one statement or more) on a database of either backend.
  daycheck.py drop DATABASE
      Drops the MariaDB copy of the day's database (a SQLite copy goes with
      its folder).
  daycheck.py bump FILE PATTERN DELTA WHICH
      Changes one number of a text in place by DELTA: the WHICH-th (from the
      end when negative) on the first line that matches PATTERN (a regular
      expression), written with its decimals as before.

Money is decimal, rounded half up to the cent.
"""

import os
import re
import sqlite3
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from urllib.parse import unquote, urlparse, urlunparse

CENT = Decimal("0.01")
ZERO = Decimal("0.00")
# A number as the printouts and the screens write it.
NUMBER = r"-?[\d,]*\d\.\d+|-?\d+"


def cents(value):
    return Decimal(value).quantize(CENT, rounding=ROUND_HALF_UP)


def money(text):
    """A stored or printed amount as cents; None stays None."""
    if text is None or text == "":
        return None
    return cents(Decimal(str(text).replace(",", "")))


def fields(line):
    return [f.strip() for f in line.split("|")]


def content_lines(path):
    """The lines of a plan or of a text the walk wrote, without blank lines
    and comments."""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if line and not line.startswith("#"):
                yield line


class Till:
    """A shop's plan of its till: the tax rate, the float in the drawer at the
    start and how much the drawer is short at the close ("tax|...",
    "float|...", "short|..." lines). Each other line goes to line(fields),
    which passes over what the shop does not know."""

    def __init__(self, path):
        for line in content_lines(path):
            f = fields(line)
            if f[0] == "tax":
                self.rate = Decimal(f[1])
            elif f[0] == "float":
                self.float = money(f[1])
            elif f[0] == "short":
                self.short = money(f[1])
            else:
                self.line(f)

    def line(self, f):
        pass


# --- the database ------------------------------------------------------------

def is_mariadb(where):
    return where.startswith("mariadb://")


def mariadb_login(where):
    u = urlparse(where)
    return ["--no-defaults", "-h", u.hostname, "-P", str(u.port), "-u", unquote(u.username),
            "-p" + unquote(u.password)]


def mariadb_name(where):
    return urlparse(where).path.lstrip("/")


class Database:
    """The day's database, read only: a SQLite file, or a database on a
    MariaDB server (mariadb://user:password@host:port/name), read through one
    client for all of a check's reads."""

    # The line that follows a read's rows on the client's output.
    END = "-- the end of the rows --"

    def __init__(self, where):
        self.where = where
        if is_mariadb(where):
            self.client = subprocess.Popen(["mariadb"] + mariadb_login(where) + [
                "--batch", "--skip-column-names", "--unbuffered", mariadb_name(where)],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            self.sqlite = None
        else:
            self.sqlite = sqlite3.connect("file:%s?mode=ro" % where, uri=True)

    def rows(self, sql, *params):
        """Every row as a tuple of texts (None for NULL)."""
        if self.sqlite:
            result = self.sqlite.execute(sql, params).fetchall()
            return [tuple(None if v is None else str(v) for v in row) for row in result]
        for p in params:
            sql = sql.replace("?", "'%s'" % str(p).replace("'", "''"), 1)
        self.client.stdin.write("%s;\nSELECT '%s';\n" % (sql.strip().rstrip(";"), self.END))
        self.client.stdin.flush()
        rows = []
        for line in iter(self.client.stdout.readline, ""):
            line = line.rstrip("\n")
            if line == self.END:
                return rows
            rows.append(tuple(None if v == "NULL" else v for v in line.split("\t")))
        # A read the server refused ends the client.
        raise RuntimeError("the read failed: %s\n%s" % (sql, self.client.stderr.read().strip()))


def run_sql(where, sql, name=None):
    """Runs SQL on a database of either backend (on MariaDB, on the database
    name when given, else on the server)."""
    if is_mariadb(where):
        subprocess.run(["mariadb"] + mariadb_login(where) + ([name] if name else []) + ["-e", sql], check=True,
                       capture_output=True, text=True)
    else:
        db = sqlite3.connect(where)
        db.executescript(sql)
        db.commit()
        db.close()


def copy_database(where, folder):
    """A copy of the database to change (see the module's copy command); where
    the copy is."""
    if not is_mariadb(where):
        copy = os.path.join(folder, "faulty.db")
        source = sqlite3.connect("file:%s?mode=ro" % where, uri=True)
        target = sqlite3.connect(copy)
        source.backup(target)
        source.close()
        target.close()
        return copy
    name = mariadb_name(where)
    fault = copy_name(name)
    db = Database(where)
    tables = table_names(db, name)
    stale, make = tables, "DROP DATABASE IF EXISTS `%s`; CREATE DATABASE `%s`; " % (fault, fault)
    if tables and table_names(db, fault) == tables:
        # The copy an earlier case changed: the tables it changed are made again.
        day, copy = table_sums(db, name, tables), table_sums(db, fault, tables)
        stale, make = [t for t in tables if day[t] != copy[t]], ""
    run_sql(where, make + "".join(
        "DROP TABLE IF EXISTS `%s`.`%s`; CREATE TABLE `%s`.`%s` LIKE `%s`.`%s`; "
        "INSERT INTO `%s`.`%s` SELECT * FROM `%s`.`%s`; " % (fault, t, fault, t, name, t, fault, t, name, t)
        for t in stale))
    return urlunparse(urlparse(where)._replace(path="/" + fault))


def copy_name(name):
    return "%s_fault" % name


def table_names(db, schema):
    return sorted(t for (t,) in db.rows(
        "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA=? AND TABLE_TYPE='BASE TABLE'", schema))


def table_sums(db, schema, tables):
    """Each table's checksum of its rows, by the table's name."""
    rows = db.rows("CHECKSUM TABLE " + ", ".join("`%s`.`%s`" % (schema, t) for t in tables))
    return {table.split(".", 1)[1]: total for (table, total) in rows}


def drop_copy(where):
    if is_mariadb(where):
        run_sql(where, "DROP DATABASE IF EXISTS `%s`" % copy_name(mariadb_name(where)))
    return 0


def sql_command(where, sql):
    run_sql(where, sql, mariadb_name(where) if is_mariadb(where) else None)
    return 0


def copy_command(where, folder):
    print(copy_database(where, folder))
    return 0


# --- the screens -------------------------------------------------------------

def read_screens(folder, name="screens.txt"):
    """The figures the walk read off the screens into FOLDER/NAME, a line
    "screen|row|figure=value|figure=value...": (screen, row) -> {figure: value}."""
    screens = {}
    path = os.path.join(folder, name)
    if os.path.exists(path):
        for line in content_lines(path):
            f = line.split("|")
            figures = screens.setdefault((f[0], f[1]), {})
            for cell in f[2:]:
                figure, equals, value = cell.partition("=")
                if equals:
                    figures[figure] = value.strip()
    return screens


# --- the printouts -----------------------------------------------------------

def text_stand_in(path):
    """The file of a document's text that stands in place of its PDF."""
    return re.sub(r"\.pdf$", ".txt", path)


def document_there(path):
    return os.path.exists(path) or os.path.exists(text_stand_in(path))


def pdf_text(path):
    """A printed document's text as laid out on its page; the text in place
    of the PDF where that stands there instead."""
    if not os.path.exists(path) and os.path.exists(text_stand_in(path)):
        with open(text_stand_in(path), encoding="utf-8") as f:
            return f.read()
    return subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True, text=True).stdout


def totals_line(text):
    """The numbers of the report's last line that has only numbers."""
    last = None
    for line in text.splitlines():
        if line.strip() and re.fullmatch(r"(\s*(%s))+\s*" % NUMBER, line):
            last = [Decimal(n.replace(",", "")) for n in re.findall(NUMBER, line)]
    return last


def bumped(text, pattern, delta, which=-1):
    """The text with one number changed by delta (see the bump command)."""
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if not re.search(pattern, line):
            continue
        spans = [m.span() for m in re.finditer(NUMBER, line)]
        start, end = spans[which]
        old = line[start:end]
        value = Decimal(old.replace(",", "")) + Decimal(delta)
        places = len(old.split(".")[1]) if "." in old else 0
        new = str(value.quantize(Decimal(1).scaleb(-places)))
        lines[i] = line[:start] + new.rjust(len(old)) + line[end:]
        return "\n".join(lines)
    raise ValueError("no line matches %s" % pattern)


def bump_command(path, pattern, delta, which):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(bumped(text, pattern, delta, int(which)))
    return 0


# --- the differences ---------------------------------------------------------

def shown(value):
    """A value as the difference's text: amounts and counts as written."""
    if isinstance(value, Decimal):
        if value.as_tuple().exponent == -2:
            return str(value)
        return str(int(value)) if value == value.to_integral() else str(value)
    if isinstance(value, (tuple, list)):
        return "(" + ", ".join(shown(v) for v in value) + ")"
    if isinstance(value, dict):
        return "{" + ", ".join("%s: %s" % (shown(k), shown(v))
                               for k, v in sorted(value.items(), key=lambda kv: str(kv[0]))) + "}"
    return str(value)


class Checker:
    """The differences of a day from its plan: each "what: found, expected
    expected" a line, then a line that sums the check up."""

    def __init__(self):
        self.differences = []
        self.compared = 0

    def same(self, what, found, expected):
        self.compared += 1
        if found != expected:
            self.differences.append("%s: %s, expected %s" % (what, shown(found), shown(expected)))

    def note(self, text):
        self.differences.append(text)

    def summary(self, before="", after=""):
        """The line that sums the check up: the counts of comparisons and
        differences, with what the day's checker says before and after them."""
        return "%s%d comparisons, %d differences%s" % (before + ", " if before else "", self.compared,
                                                     len(self.differences), after)

    def report(self, before="", after=""):
        """Prints each difference and the summary line last; 1 when there is
        a difference."""
        for d in self.differences:
            print(d)
        print(self.summary(before, after))
        return 1 if self.differences else 0


def run_commands(argv, commands, doc):
    """Runs the command that argv[1] names; commands maps each name to the
    number of its arguments and its function. Anything else prints doc."""
    if len(argv) > 1 and argv[1] in commands:
        arguments, command = commands[argv[1]]
        if len(argv) == arguments + 2:
            return command(*argv[2:])
    print(doc)
    return 2


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"copy": (2, copy_command), "sql": (2, sql_command), "drop": (1, drop_copy),
                                    "bump": (4, bump_command)},
                          __doc__))
