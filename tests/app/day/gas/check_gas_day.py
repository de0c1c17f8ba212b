#!/usr/bin/env python3
"""The gas station day's own arithmetic: what the day should have left behind.

  check_gas_day.py journal PLAN DAY FILE NAME
      Writes the forecourt's journal file NAME of the plan (its sale events
      of the day DAY, YYYYMMDD) as NAXML to FILE.
  check_gas_day.py check PLAN DAY DATABASE FOLDER
      Recomputes the day from the plan alone and compares it with the
      database (a SQLite file, or mariadb://user:password@host:port/name),
      the screens' figures read into FOLDER/screens.txt ("screen|row|figure=
      value|figure=value..." a line) and the printed reports' texts in FOLDER
      (fuel-sales-report.pdf and the others; a report's text may stand in
      place of its PDF, as NAME.txt).
      Prints each difference; exits 1 when there is one.

Money is decimal, rounded half up to the cent; volumes as the forecourt
writes them (three decimals).
"""

import collections
import os
import re
import sys
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal

# The shop's day checker reads the database and the plan's lines the same way.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daycheck import (NUMBER, ZERO, Checker, Database, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, read_screens, run_commands)

THOUSANDTH = Decimal("0.001")


def plain(value):
    """A stored decimal as its digits, without trailing zeros."""
    return format(number(value).normalize(), "f")


def number(text):
    if text is None or str(text).strip() == "":
        return None
    return Decimal(str(text).replace(",", "").strip())


def stored(value):
    """A decimal as the database keeps it: to the hundredth, half up."""
    return cents(value)


def pumped(value):
    """A volume the pumps sold as the database keeps it: to the thousandth,
    half up (the forecourt writes thousandths)."""
    return Decimal(value).quantize(THOUSANDTH, rounding=ROUND_HALF_UP)


def in_report(value):
    """A report's number: two decimals, the rest cut off (not rounded)."""
    return Decimal(value).quantize(Decimal("0.01"), rounding=ROUND_DOWN)


# --- the plan ----------------------------------------------------------------

class Event:
    def __init__(self, f, plan):
        self.transaction, self.time = f[1], f[2]
        self.fuel = []
        for part in filter(None, f[3].split(",")):
            grade, position, gallons = part.split(":")
            fuel = plan.by_grade[grade]
            self.fuel.append((fuel, position, Decimal(gallons), cents(Decimal(gallons) * fuel["price"])))
        self.items = []
        for part in filter(None, f[4].split(",")):
            code, units = part.split("x")
            item = plan.items[code]
            self.items.append((item, Decimal(units), cents(Decimal(units) * item["actual"])))
        self.tender = f[5]
        taxable = sum((amount for _, _, amount in self.items), ZERO)
        self.taxes = [(level, taxable, cents(taxable * rate / 100)) for level, rate in plan.tax_rates.items()
                      if taxable]
        self.total = (sum((a for _, _, _, a in self.fuel), ZERO) + taxable
                      + sum((t for _, _, t in self.taxes), ZERO))
        # The journal's tender lines (code, amount, change): the money given,
        # then the change handed back by the same tender.
        given = Decimal(f[6]) if len(f) > 6 and f[6] else None
        if given is None:
            self.tender_lines = [(self.tender, self.total, False)]
        else:
            self.tender_lines = [(self.tender, given, False), (self.tender, given - self.total, True)]

    def tenders_taken(self):
        """Each tender line as taken: change comes off its tender."""
        return [(code, -amount if change else amount) for code, amount, change in self.tender_lines]


class Plan:
    def __init__(self, path):
        self.fuels = collections.OrderedDict()
        self.by_grade = {}
        self.tanks, self.pumps = [], []
        self.items = {}
        self.tax_rates = collections.OrderedDict()
        self.files = collections.OrderedDict()
        self.store_sales, self.readings = [], collections.OrderedDict()
        self.suppliers, self.deliveries = [], []
        current = None
        for line in content_lines(path):
            f = fields(line)
            kind = f[0]
            if kind == "fueltype":
                fuel = {"name": f[1], "category": f[2], "grade": f[3], "initial": Decimal(f[4]),
                        "price": Decimal(f[5])}
                self.fuels[f[1]] = fuel
                self.by_grade[f[3]] = fuel
            elif kind == "tank":
                self.tanks.append({"number": f[1], "description": f[2], "fuel": f[3], "volume": Decimal(f[4])})
            elif kind == "pump":
                self.pumps.append({"number": f[1], "description": f[2], "location": f[3]})
            elif kind == "item":
                self.items[f[1]] = {"code": f[1], "description": f[2], "regular": Decimal(f[3]),
                                    "actual": Decimal(f[4])}
            elif kind == "taxrate":
                self.tax_rates[f[1]] = Decimal(f[2])
            elif kind == "file":
                current = self.files.setdefault(f[1], [])
            elif kind == "event":
                if current is None:
                    raise ValueError("an event before the first file: %s" % line)
                current.append(Event(f, self))
            elif kind == "storesale":
                self.store_sales.append({"transaction": f[1], "code": f[2], "format": f[3], "description": f[4],
                                         "regular": Decimal(f[5]), "sale": Decimal(f[6]),
                                         "quantity": Decimal(f[7]), "amount": Decimal(f[8])})
            elif kind == "supplier":
                self.suppliers.append(f[1])
            elif kind == "delivery":
                taxes = [Decimal(t) for t in f[6:10]]
                cost = Decimal(f[5])
                net = Decimal(f[4])
                self.deliveries.append({"invoice": f[1], "fuel": f[2], "gross": Decimal(f[3]), "net": net,
                                        "cost": cost, "taxes": taxes, "per_gallon": cost + sum(taxes),
                                        "tax": cents(sum(taxes) * net), "amount": cents((cost + sum(taxes)) * net)})
            elif kind == "reading":
                self.readings[f[1]] = Decimal(f[2])
            else:
                raise ValueError("an unknown line: %s" % line)

    def events(self):
        return [e for events in self.files.values() for e in events]


class Day:
    """The plan's totals, as each screen and report should show them."""

    def __init__(self, plan):
        # The volumes as stored, added up.
        self.gallons = collections.Counter()
        self.fuel_amount = collections.Counter()
        self.fuel_rows = collections.Counter()
        self.store = collections.OrderedDict()
        self.tenders = collections.Counter()
        self.taxes = collections.OrderedDict()
        self.delivered = collections.Counter()
        self.delivered_amount = collections.Counter()
        for dl in plan.deliveries:
            self.delivered[dl["fuel"]] += stored(dl["net"])
            self.delivered_amount[dl["fuel"]] += dl["amount"]
        for e in plan.events():
            for fuel, _, gallons, amount in e.fuel:
                name = fuel["name"]
                self.gallons[name] += pumped(gallons)
                self.fuel_amount[name] += amount
                self.fuel_rows[name] += 1
            for item, units, amount in e.items:
                self.add_store(item["code"], item["description"], units, amount,
                               units * item["actual"] - units * item["regular"], item["regular"], item["actual"])
            self.tenders[e.tender] += e.total
            for level, taxable, collected in e.taxes:
                t = self.taxes.setdefault(level, [ZERO, ZERO])
                t[0] += taxable
                t[1] += collected
        for s in plan.store_sales:
            self.add_store(s["code"], s["description"], s["quantity"], s["amount"],
                           s["quantity"] * s["sale"] - s["quantity"] * s["regular"], s["regular"], s["sale"])

    def add_store(self, code, description, units, amount, adjustment, regular, sale):
        s = self.store.setdefault(code, {"description": description, "quantity": 0, "amount": ZERO,
                                         "adjustment": ZERO, "regular": regular, "sale": sale})
        s["quantity"] += units
        s["amount"] += amount
        s["adjustment"] += adjustment

    def recon(self, plan, name):
        """Today's row of the month's reconciliation, to the thousandth:
        nothing before today is sold, delivered or read, so the day starts at
        the initial inventory; a fuel type not read today shows no reading
        and no difference."""
        fuel = plan.fuels[name]
        starting = fuel["initial"]
        sold = self.gallons[name]
        purchased = self.delivered[name]
        ending = starting - sold + purchased
        stick = plan.readings.get(name)
        return {"Starting": starting, "Sold": sold, "Purchased": purchased, "Ending": ending,
                "StickReading": stick, "Difference": None if stick is None else stick - ending}

    @staticmethod
    def recon_before(plan, name):
        """A day of the month before today: nothing sold, delivered or read."""
        initial = plan.fuels[name]["initial"]
        return {"Starting": initial, "Sold": ZERO, "Purchased": ZERO, "Ending": initial,
                "StickReading": None, "Difference": None}


# --- the forecourt's journal -------------------------------------------------

def journal_text(plan, day, name):
    date = "%s-%s-%s" % (day[:4], day[4:6], day[6:])
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<NAXML-POSJournal><JournalReport>"]
    for e in plan.files[name]:
        lines = []
        for fuel, position, gallons, amount in e.fuel:
            lines.append('<TransactionLine status="normal"><FuelLine><FuelGradeID>%s</FuelGradeID><FuelPositionID>%s'
                         '</FuelPositionID><SalesQuantity>%s</SalesQuantity><SalesAmount>%s</SalesAmount></FuelLine>'
                         '</TransactionLine>' % (fuel["grade"], position, gallons, amount))
        for item, units, amount in e.items:
            lines.append('<TransactionLine status="normal"><ItemLine><ItemCode><POSCode>%s</POSCode><POSCodeFormat>'
                         'upcA</POSCodeFormat></ItemCode><Description>%s</Description><RegularSellPrice>%s'
                         '</RegularSellPrice><ActualSalesPrice>%s</ActualSalesPrice><SellingUnits>%s</SellingUnits>'
                         '<SalesAmount>%s</SalesAmount></ItemLine></TransactionLine>'
                         % (item["code"], item["description"], item["regular"], item["actual"], units, amount))
        for level, taxable, collected in e.taxes:
            lines.append('<TransactionLine status="normal"><TransactionTax><TaxLevelID>%s</TaxLevelID>'
                         '<TaxableSalesAmount>%s</TaxableSalesAmount><TaxCollectedAmount>%s</TaxCollectedAmount>'
                         '</TransactionTax></TransactionLine>' % (level, taxable, collected))
        for code, amount, change in e.tender_lines:
            lines.append('<TransactionLine status="normal"><TenderInfo><Tender><TenderCode>%s</TenderCode></Tender>'
                         '<TenderAmount>%s</TenderAmount>%s</TenderInfo></TransactionLine>'
                         % (code, amount, '<ChangeFlag value="yes"/>' if change else ""))
        out.append("<SaleEvent><CashierID>1</CashierID><RegisterID>1</RegisterID><TransactionID>%s</TransactionID>"
                   "<EventStartDate>%s</EventStartDate><EventStartTime>%s</EventStartTime>"
                   "<TransactionDetailGroup>%s</TransactionDetailGroup></SaleEvent>"
                   % (e.transaction, date, e.time, "".join(lines)))
    out.append("</JournalReport></NAXML-POSJournal>")
    return "\n".join(out) + "\n"


def write_journal(plan_path, day, path, name):
    text = journal_text(Plan(plan_path), day, name)
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.rename(path + ".part", path)
    return 0


# --- the comparisons ---------------------------------------------------------

ACTIVE = "COALESCE(isactive,'Y')<>'N'"


def check_setup(c, db, plan):
    types = {r[0]: r for r in db.rows("SELECT Name, FuelCategory, MappedFuelGradeID, InitialInventory, qeluid "
                                        "FROM FuelType WHERE " + ACTIVE)}
    c.same("the fuel types", sorted(types), sorted(plan.fuels))
    uid_of = {}
    for name, fuel in plan.fuels.items():
        row = types.get(name)
        uid_of[name] = row[4] if row else None
        c.same("fuel type %s category, grade, initial inventory" % name,
               None if not row else (row[1], row[2], number(row[3])),
               (fuel["category"], fuel["grade"], fuel["initial"]))
    name_of = {uid: name for name, uid in uid_of.items()}
    tanks = {r[0]: r for r in db.rows("SELECT TankNo, Description, FuelTypeID, TankVolume FROM FuelTank WHERE "
                                        + ACTIVE)}
    c.same("the tanks", sorted(tanks), sorted(t["number"] for t in plan.tanks))
    for t in plan.tanks:
        row = tanks.get(t["number"])
        c.same("tank %s description, fuel type, volume" % t["number"],
               None if not row else (row[1], name_of.get(row[2]), number(row[3])),
               (t["description"], t["fuel"], t["volume"]))
    pumps = {r[0]: r for r in db.rows("SELECT PumpNo, Description, Location FROM FuelPump WHERE " + ACTIVE)}
    c.same("the pumps", sorted(pumps), sorted(p["number"] for p in plan.pumps))
    for p in plan.pumps:
        row = pumps.get(p["number"])
        c.same("pump %s description, location" % p["number"], None if not row else (row[1], row[2]),
               (p["description"], p["location"]))
    return uid_of, name_of


def check_journal_rows(c, db, plan, day, name_of):
    """Every line of every sale event stored once, on the day it happened."""
    fuel_rows = collections.Counter()
    for position, fuel_type, date, time, gallons, amount in db.rows(
            "SELECT PositionID, FuelTypeID, EntryDate, EventTime, Gallons, Amount FROM FuelSale WHERE "
            + ACTIVE + " AND (Gallons<>0 OR Amount<>0)"):
        fuel_rows[(name_of.get(fuel_type, fuel_type), position, date, time, pumped(number(gallons) or 0),
                   money(amount))] += 1
    expected = collections.Counter()
    for e in plan.events():
        for fuel, position, gallons, amount in e.fuel:
            expected[(fuel["name"], position, day, e.time.replace(":", ""), pumped(gallons), amount)] += 1
    c.same("the fuel sales stored (fuel type, position, day, time, gallons, amount)", dict(fuel_rows), dict(expected))

    def stored_rows(table, columns, convert):
        found = collections.Counter()
        for row in db.rows("SELECT %s FROM %s WHERE %s" % (columns, table, ACTIVE)):
            found[convert(row)] += 1
        return dict(found)

    expected = collections.Counter()
    for e in plan.events():
        for item, units, amount in e.items:
            expected[(e.transaction, day, item["code"], units, amount,
                      cents(units * item["actual"] - units * item["regular"]))] += 1
    for s in plan.store_sales:
        expected[(s["transaction"], day, s["code"], s["quantity"], cents(s["amount"]),
                  cents(s["quantity"] * s["sale"] - s["quantity"] * s["regular"]))] += 1
    c.same("the store sales stored (transaction, day, POS code, quantity, amount, adjustment)",
           stored_rows("GasStationStoreSale", "TransactionID, EntryDate, POSCode, Quantity, Amount, AdjustmentAmount",
                  lambda r: (r[0], r[1], r[2], number(r[3]).normalize() if number(r[3]) is not None else None,
                             money(r[4]), money(r[5]))),
           {(k[0], k[1], k[2], k[3].normalize(), k[4], k[5]): v for k, v in expected.items()})
    expected = collections.Counter((e.transaction, day, code, amount)
                                   for e in plan.events() for code, amount in e.tenders_taken())
    c.same("the tenders stored (transaction, day, tender, amount)",
           stored_rows("TenderInfo", "TransactionID, EntryDate, TenderName, Amount",
                  lambda r: (r[0], r[1], r[2], money(r[3]))), dict(expected))
    expected = collections.Counter((e.transaction, day, level, taxable, collected)
                                   for e in plan.events() for level, taxable, collected in e.taxes)
    c.same("the taxes stored (transaction, day, tax id, taxable, collected)",
           stored_rows("CollectedTax", "TransactionID, EntryDate, TaxID, TaxableAmount, CollectedTaxAmount",
                  lambda r: (r[0], r[1], r[2], money(r[3]), money(r[4]))), dict(expected))


def check_deliveries(c, db, plan, day, uid_of):
    name_of = {uid: name for name, uid in uid_of.items()}
    vendors = dict(db.rows("SELECT qeluid, Name FROM Supplier WHERE " + ACTIVE))
    c.same("the suppliers", sorted(vendors.values()), sorted(plan.suppliers))
    found = collections.Counter()
    for row in db.rows("SELECT InvoiceNo, InvoiceDate, SupplierID, FuelTypeID, GrossVolume, Volume, CostPerGallon, "
                       "FederalExciseTax, StateExciseTax, OtherStateTax, SalesTax, TaxAmount, TotalCostPerGallon "
                       "FROM FuelPurchase WHERE " + ACTIVE + " AND Volume<>0"):
        found[(row[0], row[1], vendors.get(row[2]), name_of.get(row[3], row[3]))
              + tuple(plain(v) for v in row[4:])] += 1
    expected = collections.Counter()
    for dl in plan.deliveries:
        expected[(dl["invoice"], day, plan.suppliers[0], dl["fuel"])
                 + tuple(plain(v) for v in [dl["gross"], dl["net"], dl["cost"]] + dl["taxes"]
                         + [dl["tax"], dl["per_gallon"]])] += 1
    c.same("the fuel deliveries stored (invoice, day, vendor, fuel type, gross, net, cost, four taxes, tax, "
           "cost a gallon)", dict(found), dict(expected))


def check_readings(c, db, plan, day, uid_of):
    for name in plan.fuels:
        rows = db.rows("SELECT Gallons FROM FuelStickReading WHERE FuelTypeID=? AND EntryDate=? AND " + ACTIVE,
                       uid_of.get(name) or "", day)
        c.same("the stick readings of %s" % name, [number(r[0]) for r in rows],
               [plan.readings[name]] if name in plan.readings else [])


def check_files(c, folder, plan):
    """The forecourt folder: every journal file taken and moved to the success folder."""
    listing = os.path.join(folder, "forecourt-files.txt")
    if not os.path.exists(listing):
        c.note("the forecourt folders were not listed (%s)" % listing)
        return
    found = collections.defaultdict(list)
    for line in content_lines(listing):
        where, _, name = line.partition("|")
        found[where].append(name)
    c.same("the files left in the input folder", sorted(found["input"]), [])
    c.same("the files in the success folder", sorted(found["success"]),
           sorted(list(plan.files) + ["again-" + n for n in list(plan.files)[:1]]))
    c.same("the files in the error folder", sorted(found["error"]), [])


def screen_number(text):
    """A figure read off the screen as a number; what is not one stays text."""
    try:
        return number(text)
    except ArithmeticError:
        return text


def check_screens(c, folder, plan, day_figures, day):
    screens = read_screens(folder)
    if not screens:
        c.note("the screens' figures were not read (%s)" % os.path.join(folder, "screens.txt"))
        return

    def row(screen, name, figures, expected):
        found = screens.get((screen, name), {})
        c.same("the %s row %s (%s)" % (screen, name, ", ".join(figures)),
               tuple(screen_number(found.get(f)) for f in figures), tuple(expected))

    d = day_figures
    # Volumes to the thousandth; the totals band adds up the volumes as stored.
    for name in plan.fuels:
        row("dashboard fuel", name, ("Volume", "Amount"), (d.gallons[name], cents(d.fuel_amount[name])))
    row("dashboard fuel", "total", ("Volume", "Amount"),
        (sum(d.gallons.values(), ZERO), cents(sum(d.fuel_amount.values(), ZERO))))
    for name in plan.fuels:
        row("dashboard purchases", name, ("Volume", "Amount"), (d.delivered[name], cents(d.delivered_amount[name])))
    row("dashboard purchases", "total", ("Volume", "Amount"),
        (sum(d.delivered.values(), ZERO), cents(sum(d.delivered_amount.values(), ZERO))))
    for code, s in d.store.items():
        row("dashboard store", code, ("Quantity", "Amount"), (s["quantity"], cents(s["amount"])))
    row("dashboard store", "total", ("Quantity", "Amount"),
        (cents(sum(s["quantity"] for s in d.store.values())), cents(sum((s["amount"] for s in d.store.values()), ZERO))))
    for tender, amount in d.tenders.items():
        row("dashboard tenders", tender, ("Amount",), (cents(amount),))
    row("dashboard tenders", "total", ("Amount",), (cents(sum(d.tenders.values(), ZERO)),))
    for level, (taxable, collected) in d.taxes.items():
        row("dashboard taxes", level, ("Taxable", "Collected"), (cents(taxable), cents(collected)))
    row("dashboard taxes", "total", ("Taxable", "Collected"),
        (cents(sum((t[0] for t in d.taxes.values()), ZERO)), cents(sum((t[1] for t in d.taxes.values()), ZERO))))
    # The month up to today: its first day to today in the title, today's
    # row last, the day before it (when the month has one) read nothing.
    shown_range = ["%s/%s/%s" % (day[4:6], d_, day[:4]) for d_ in ("01", day[6:])]
    for name in plan.fuels:
        today = d.recon(plan, name)
        row("recon today", name, tuple(today), today.values())
        if int(day[6:]) > 1:
            before = d.recon_before(plan, name)
            row("recon yesterday", name, tuple(before), before.values())
        title = screens.get(("recon title", name), {}).get("Title", "")
        c.same("the recon title of %s (first day, last day)" % name,
               re.findall(r"\d\d/\d\d/\d{4}", title), shown_range)
    # The monitor's grids after the last file: every line of the day once.
    def monitor(screen, figures):
        return dict(collections.Counter(tuple(screen_number(v.get(f)) if f not in ("Time", "Code") else v.get(f)
                                              for f in figures)
                                        for (name, _), v in screens.items() if name == screen))

    events = plan.events()
    c.same("the monitor's gas sales (time, position, grade, volume, amount)",
           monitor("monitor fuel", ("Time", "Position", "Grade", "Volume", "Amount")),
           dict(collections.Counter((e.time[:5], Decimal(position), Decimal(fuel["grade"]), pumped(gallons), amount)
                                    for e in events for fuel, position, gallons, amount in e.fuel)))
    c.same("the monitor's tenders (time, code, amount)", monitor("monitor tenders", ("Time", "Code", "Amount")),
           dict(collections.Counter((e.time[:5], code, amount) for e in events for code, amount in e.tenders_taken())))
    c.same("the monitor's store sales (time, quantity, amount, adjustment)",
           monitor("monitor store", ("Time", "Quantity", "Amount", "Adjustment")),
           dict(collections.Counter((e.time[:5], units, amount, cents(units * item["actual"] - units * item["regular"]))
                                    for e in events for item, units, amount in e.items)))
    c.same("the monitor's taxes (level, taxable, collected)",
           monitor("monitor taxes", ("Level", "Taxable", "Collected")),
           dict(collections.Counter((Decimal(level), taxable, collected)
                                    for e in events for level, taxable, collected in e.taxes)))


def report_rows(text, names):
    """The lines of the report that begin (after a date) with one of the names:
    name -> the numbers that follow it."""
    rows = {}
    for line in text.splitlines():
        cells = [x for x in re.split(r"\s{2,}", line.strip()) if x]
        for i, cell in enumerate(cells):
            if cell in names:
                rows[cell] = [number(n) for n in re.findall(NUMBER, " ".join(cells[i + 1:]))]
                break
    return rows


def check_reports(c, folder, plan, d):
    def each(name, check):
        path = os.path.join(folder, name)
        if document_there(path):
            check(pdf_text(path))
        else:
            c.note("the report %s was not printed" % name)

    def fuel_report(report, volumes, amounts):
        def check_rows(text):
            rows = report_rows(text, set(plan.fuels))
            for name in plan.fuels:
                found = rows.get(name)
                c.same("the %s report's %s (volume, amount)" % (report, name),
                       None if not found or len(found) < 2 else (found[-2], cents(found[-1])),
                       None if not volumes[name] else (in_report(volumes[name]), cents(amounts[name])))
        return check_rows

    def taxes(text):
        rows = report_rows(text, set(d.taxes))
        for level, (taxable, collected) in d.taxes.items():
            found = rows.get(level)
            c.same("the collected tax report's %s (taxable, collected)" % level,
                   None if not found else tuple(cents(n) for n in found[-2:]), (cents(taxable), cents(collected)))

    def tenders(text):
        rows = report_rows(text, set(d.tenders))
        for tender, amount in d.tenders.items():
            found = rows.get(tender)
            c.same("the tender report's %s" % tender, None if not found else cents(found[-1]), cents(amount))

    def adjustments(text):
        by_name = {s["description"]: s for s in d.store.values()}
        rows = report_rows(text, set(by_name))
        for name, s in by_name.items():
            found = rows.get(name)
            c.same("the price adjustments report's %s (quantity, regular, sale, adjustment)" % name,
                   None if not found or len(found) < 4 else (found[-4], cents(found[-3]), cents(found[-2]),
                                                             cents(found[-1])),
                   (Decimal(s["quantity"]), cents(s["quantity"] * s["regular"]), cents(s["quantity"] * s["sale"]),
                    cents(s["adjustment"])))

    each("fuel-sales-report.pdf", fuel_report("fuel sales", d.gallons, d.fuel_amount))
    each("fuel-purchases-report.pdf", fuel_report("fuel purchases", d.delivered, d.delivered_amount))
    each("price-adjustments-report.pdf", adjustments)
    each("collected-tax-report.pdf", taxes)
    each("tender-report.pdf", tenders)


def check(plan_path, day, database, folder):
    plan = Plan(plan_path)
    d = Day(plan)
    db = Database(database)
    c = Checker()
    uid_of, name_of = check_setup(c, db, plan)
    check_journal_rows(c, db, plan, day, name_of)
    check_deliveries(c, db, plan, day, uid_of)
    check_readings(c, db, plan, day, uid_of)
    check_files(c, folder, plan)
    check_screens(c, folder, plan, d, day)
    check_reports(c, folder, plan, d)
    return c.report("%d sale events in %d journal files, %d store sales by hand"
                    % (len(plan.events()), len(plan.files), len(plan.store_sales)))


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"journal": (4, write_journal), "check": (4, check)}, __doc__))
