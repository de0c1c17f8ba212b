/*
 * Turns a journal file into sale events and movement reports and hands each to the sink as soon as
 * its element closes, so the file's lines are never all held at once. The table kChildren gives an
 * element its role from its parent's role and its name, and JournalWalker keeps a stack of open
 * elements and the texts read. A start tag finds the role and clears the fields that belong to it;
 * an end tag builds the line, event or report from them. The first problem, a bad value or a
 * refusal by the sink, ends the reading. Dates, times and numbers may be empty, but a text that
 * cannot be read fails the file.
 */
#include "app/editions/gas/NaxmlJournal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/editions/gas/NaxmlJournalReader.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"

namespace {

// True for an empty text as well, so callers check the length first.
bool allDigits(const qelString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (!text.isDigitAt(i)) return false;
    return true;
}

// What an element is to the journal, by its place.
enum Role : unsigned char {
    // Frame::roles keeps one bit for each role in 32 bits, so the list must not grow past 32. No
    // row of kChildren has Other as its parent, which means that everything below an unknown
    // element is skipped too.
    Other, Root, Journal, Event, Group, Line, Item, Code, Tax, Tender, TenderKind, Fuel,
    Movement, Header, Detail, Summary, Totals, Value, Flag
};

// The texts read, each kept while its element is open.
enum Field : unsigned char {
    // The order matters: clearFields empties whole ranges, such as PosCode to FuelAmount for each
    // line. A new field has to stand inside the range of its group, and its name at the same place
    // in kFieldNames. FieldCount stands for no field.
    Cashier, Register, Transaction, EventDate, EventTime,
    PosCode, PosFormat, Description, RegularPrice, ActualPrice, Units, ItemAmount,
    TaxLevel, Taxable, Collected, TenderCode, TenderAmount, ChangeMark,
    Grade, Position, Volume, FuelAmount,
    BeginDate, BeginTime, MovementGrade, MovementPosition, MovementVolume, MovementAmount,
    FieldCount
};

// One rule: an element called name, directly below one with the role parent, gets this role. The
// field is used for Value and Flag only.
struct Child {
    Role parent;
    const char* name;
    Role role;
    Field field;
    // Every such child counts; otherwise only the first.
    bool every;
};

// The same name can mean different things by its place: SalesAmount below ItemLine fills
// ItemAmount, below FuelLine it fills FuelAmount. The index of a row is also its bit in
// Frame::children.
constexpr Child kChildren[] = {
    {Root, "JournalReport", Journal, FieldCount, false},
    {Root, "FuelGradeMovement", Movement, FieldCount, false},
    {Journal, "SaleEvent", Event, FieldCount, true},
    {Event, "CashierID", Value, Cashier, false},
    {Event, "RegisterID", Value, Register, false},
    {Event, "TransactionID", Value, Transaction, false},
    {Event, "EventStartDate", Value, EventDate, false},
    {Event, "EventStartTime", Value, EventTime, false},
    {Event, "TransactionDetailGroup", Group, FieldCount, false},
    {Group, "TransactionLine", Line, FieldCount, true},
    {Line, "ItemLine", Item, FieldCount, false},
    {Line, "TransactionTax", Tax, FieldCount, false},
    {Line, "TenderInfo", Tender, FieldCount, false},
    {Line, "FuelLine", Fuel, FieldCount, false},
    {Item, "ItemCode", Code, FieldCount, false},
    {Code, "POSCode", Value, PosCode, false},
    {Code, "POSCodeFormat", Value, PosFormat, false},
    {Item, "Description", Value, Description, false},
    {Item, "RegularSellPrice", Value, RegularPrice, false},
    {Item, "ActualSalesPrice", Value, ActualPrice, false},
    {Item, "SellingUnits", Value, Units, false},
    {Item, "SalesAmount", Value, ItemAmount, false},
    {Tax, "TaxLevelID", Value, TaxLevel, false},
    {Tax, "TaxableSalesAmount", Value, Taxable, false},
    {Tax, "TaxCollectedAmount", Value, Collected, false},
    {Tender, "Tender", TenderKind, FieldCount, false},
    {TenderKind, "TenderCode", Value, TenderCode, false},
    {Tender, "TenderAmount", Value, TenderAmount, false},
    {Tender, "ChangeFlag", Flag, ChangeMark, false},
    {Fuel, "FuelGradeID", Value, Grade, false},
    {Fuel, "FuelPositionID", Value, Position, false},
    {Fuel, "SalesQuantity", Value, Volume, false},
    {Fuel, "SalesAmount", Value, FuelAmount, false},
    {Movement, "MovementHeader", Header, FieldCount, false},
    {Header, "BeginDate", Value, BeginDate, false},
    {Header, "BeginTime", Value, BeginTime, false},
    {Movement, "FGMDetail", Detail, FieldCount, true},
    {Detail, "FuelGradeID", Value, MovementGrade, false},
    {Detail, "FGMPositionSummary", Summary, FieldCount, true},
    {Summary, "FuelPositionID", Value, MovementPosition, false},
    {Summary, "FGMSalesTotals", Totals, FieldCount, false},
    {Totals, "FuelGradeSalesVolume", Value, MovementVolume, false},
    {Totals, "FuelGradeSalesAmount", Value, MovementAmount, false},
};
static_assert(std::size(kChildren) <= 64, "one bit a child");

// Indexed by Field and used in the messages about bad values, so the order must be that of the
// enum.
const char16_t* const kFieldNames[FieldCount] = {
    u"CashierID", u"RegisterID", u"TransactionID", u"EventStartDate", u"EventStartTime",
    u"POSCode", u"POSCodeFormat", u"Description", u"RegularSellPrice", u"ActualSalesPrice", u"SellingUnits",
    u"SalesAmount", u"TaxLevelID", u"TaxableSalesAmount", u"TaxCollectedAmount", u"TenderCode", u"TenderAmount",
    u"ChangeFlag",
    u"FuelGradeID", u"FuelPositionID", u"SalesQuantity", u"SalesAmount",
    u"BeginDate", u"BeginTime", u"FuelGradeID", u"FuelPositionID", u"FuelGradeSalesVolume", u"FuelGradeSalesAmount",
};

// An open element: its role, the text it keeps, the children met so far.
struct Frame {
    Role role = Other;
    int field = FieldCount;
    // One bit for each row of kChildren, by which opened recognises a repeated child.
    std::uint64_t children = 0;
    // One bit for each Role met among the direct children, by which lineClosed finds out what kind
    // of line it has.
    std::uint32_t roles = 0;
    bool cancelled = false;
    bool has(Role r) const { return (roles >> r) & 1u; }
};

// Walks the file's elements by their places; the first problem found ends
// the reading.
class JournalWalker {
public:
    JournalWalker(NaxmlLineSink& sink, NaxmlReadSummary& summary) : sink(sink), summary(summary) {}

    bool read(const qelString& path, qelString& message) {
        if (!reader.open(path.toUtf8(), message)) return false;
        for (;;) {
            NaxmlJournalReader::Token token = reader.next();
            if (token == NaxmlJournalReader::Failed) {
                message = reader.error();
                return false;
            }
            if (token == NaxmlJournalReader::End) break;
            // A text can arrive in several pieces, so they are appended to the field until the
            // element closes or a child opens.
            if (token == NaxmlJournalReader::StartTag) opened();
            else if (token == NaxmlJournalReader::Text && keptField >= 0) fields[keptField] += reader.text();
            else if (token == NaxmlJournalReader::EndTag) closed();
            // Looked at after each token, so nothing more is read once a value was bad or the sink
            // refused.
            if (!problem.isEmpty()) {
                message = problem;
                return false;
            }
        }
        // Without this an unrelated but well-formed XML file would count as imported with no
        // records. A JournalReport without any sale event does pass.
        if (!summary.hasJournal && !summary.hasMovement) {
            message = u"The file holds neither a sales journal nor a fuel grade movement report.";
            return false;
        }
        return true;
    }

private:
    // Switches the walker and the reader together, so that texts nobody wants are not gathered.
    // Field 0 is a real one, hence -1 for none.
    void keep(int field) {
        keptField = field;
        reader.keepTexts(field >= 0);
    }

    void opened() {
        // A kept text ends at its element's first child.
        keep(-1);
        Frame frame;
        // The outermost element becomes Root whatever its name is; only its children are matched
        // by name.
        if (frames.empty()) {
            frame.role = Root;
        } else {
            Frame& parent = frames.back();
            for (std::size_t i = 0; i < std::size(kChildren); ++i) {
                const Child& c = kChildren[i];
                if (c.parent != parent.role || reader.name() != c.name) continue;
                std::uint64_t bit = std::uint64_t(1) << i;
                // A second Description in the same ItemLine stays Other: its text is ignored and
                // the first one is kept.
                if (!c.every && (parent.children & bit)) break;
                parent.children |= bit;
                parent.roles |= 1u << c.role;
                frame.role = c.role;
                frame.field = c.field;
                break;
            }
        }
        began(frame);
        // Pushed last because parent above refers into frames, and growing the vector may move its
        // elements.
        frames.push_back(frame);
    }

    // Both ends are included.
    void clearFields(Field from, Field to) {
        for (int f = from; f <= to; ++f) fields[f].clear();
    }

    // Fields are emptied when their element opens, so a value missing from one line or event is
    // not taken over from the one before.
    void began(Frame& frame) {
        switch (frame.role) {
        case Journal: summary.hasJournal = 1; break;
        case Movement:
            summary.hasMovement = 1;
            movement = NaxmlMovement();
            clearFields(BeginDate, BeginTime);
            place = 0;
            break;
        case Event:
            event = NaxmlSaleEvent();
            clearFields(Cashier, EventTime);
            position = 0;
            break;
        case Line: {
            // Counted before the status is looked at, so cancelled lines use up a number: after a
            // cancelled second line the next one still has the sequence "3".
            ++position;
            const std::string* status = reader.attribute("status");
            frame.cancelled = status && qelString::fromUtf8(*status).equalsNoCaseCStr(u"cancel");
            clearFields(PosCode, FuelAmount);
            break;
        }
        case Detail:
            fields[MovementGrade].clear();
            // Remembers where this detail's lines begin, so that closed can give the grade to
            // these lines alone.
            detailStart = movement.fuelLines.size();
            break;
        case Summary: clearFields(MovementPosition, MovementAmount); break;
        case Value:
            fields[frame.field].clear();
            keep(frame.field);
            break;
        case Flag: {
            // <ChangeFlag value="yes"/>, or the word as its text.
            const std::string* value = reader.attribute("value");
            // The attribute goes in first and any text would be added behind it. With neither, the
            // field is empty, which isYes takes as no.
            fields[frame.field] = value ? *value : std::string();
            keep(frame.field);
            break;
        }
        default: break;
        }
    }

    void closed() {
        keep(-1);
        // A copy, since pop_back destroys the element that the handlers below still need.
        Frame frame = frames.back();
        frames.pop_back();
        switch (frame.role) {
        case Line: lineClosed(frame); break;
        case Event: eventClosed(); break;
        case Detail:
            for (std::size_t i = detailStart; i < movement.fuelLines.size(); ++i)
                movement.fuelLines[i].fuelGradeId = text(MovementGrade);
            break;
        case Summary: summaryClosed(frame); break;
        case Movement: movementClosed(); break;
        default: break;
        }
    }

    void lineClosed(const Frame& line) {
        // Left before any value is converted, so a bad number in a cancelled line does not fail
        // the file.
        if (line.cancelled) {
            ++summary.cancelledLines;
            return;
        }
        qelString sequence = qelString::fromInt(position);
        // One line yields one kind of record at most, tried in the order item, tax, tender, fuel.
        // A line with none of them is dropped but keeps its number.
        if (line.has(Item)) {
            NaxmlItemLine l;
            l.lineSequence = sequence;
            l.posCode = text(PosCode);
            l.posCodeFormat = text(PosFormat);
            l.description = text(Description);
            l.regularSellPrice = number(RegularPrice);
            l.actualSalesPrice = number(ActualPrice);
            l.sellingUnits = number(Units);
            l.salesAmount = number(ItemAmount);
            // What the price change was worth over the units sold: 3 units at 1.50 instead of 2.00
            // give 4.50 - 6.00 = -1.50.
            l.adjustmentAmount = (l.actualSalesPrice * l.sellingUnits) - (l.sellingUnits * l.regularSellPrice);
            event.itemLines.push_back(std::move(l));
        } else if (line.has(Tax)) {
            NaxmlTaxLine l;
            l.lineSequence = sequence;
            l.taxLevelId = text(TaxLevel);
            l.taxableSalesAmount = number(Taxable);
            l.taxCollectedAmount = number(Collected);
            event.taxLines.push_back(std::move(l));
        } else if (line.has(Tender)) {
            NaxmlTenderLine l;
            l.lineSequence = sequence;
            l.tenderCode = text(TenderCode);
            l.tenderAmount = number(TenderAmount);
            l.change = isYes(ChangeMark);
            event.tenderLines.push_back(std::move(l));
        } else if (line.has(Fuel)) {
            NaxmlFuelLine l;
            l.lineSequence = sequence;
            l.fuelGradeId = text(Grade);
            l.fuelPositionId = text(Position);
            l.volume = number(Volume);
            l.amount = number(FuelAmount);
            event.fuelLines.push_back(std::move(l));
        }
    }

    // The head is filled only now, so the cashier, date and other head elements may also come
    // after the lines in the file.
    void eventClosed() {
        event.head.cashierId = text(Cashier);
        event.head.registerId = text(Register);
        event.head.transactionId = text(Transaction);
        event.head.eventDate = date(EventDate);
        event.head.eventTime = time(EventTime);
        // A bad date or time keeps the event from the sink. When the sink refuses, its own message
        // is kept, and the general one is used only if it gave none.
        if (problem.isEmpty() && !sink.saleEvent(event, problem) && problem.isEmpty())
            problem = u"The sale event could not be stored.";
    }

    void summaryClosed(const Frame& summaryFrame) {
        NaxmlFuelLine l;
        // place is reset per report and not per detail, so the numbers run on: two grades with two
        // positions each give M1 to M4.
        l.lineSequence = qelString(u"M") + qelString::fromInt(++place);
        l.fuelPositionId = text(MovementPosition);
        if (summaryFrame.has(Totals)) {
            l.volume = number(MovementVolume);
            l.amount = number(MovementAmount);
        }
        movement.fuelLines.push_back(std::move(l));
    }

    // A report goes to the sink whole, with the lines of all its grades, and its head gets only
    // the date and time.
    void movementClosed() {
        movement.head.eventDate = date(BeginDate);
        movement.head.eventTime = time(BeginTime);
        if (problem.isEmpty() && !sink.movement(movement, problem) && problem.isEmpty())
            problem = u"The movement report could not be stored.";
    }

    // Converted only when the text is complete, since a UTF-8 character could be split between two
    // pieces.
    qelString text(Field f) const { return qelString::fromUtf8(fields[f]); }

    bool isYes(Field f) const {
        qelString word = text(f);
        word.trim();
        return word.equalsNoCaseCStr(u"yes");
    }

    // Keeps the first problem; building a line goes on after a bad value, and later ones must not
    // hide the cause.
    void fail(const qelString& why) {
        if (problem.isEmpty()) problem = why;
    }

    // After a failure the 0 still goes into the line being built, but read stops before its event
    // or report reaches the sink.
    double number(Field f) {
        double value = 0;
        qelString raw = text(f);
        if (!readJournalNumber(raw, value)) fail(qelString(u"The value of ") + kFieldNames[f] + u" is not a number: " + raw);
        return value;
    }

    qelString date(Field f) {
        qelString out, raw = text(f);
        if (!readJournalDate(raw, out)) fail(qelString(u"The value of ") + kFieldNames[f] + u" is not a date: " + raw);
        return out;
    }

    qelString time(Field f) {
        qelString out, raw = text(f);
        if (!readJournalTime(raw, out)) fail(qelString(u"The value of ") + kFieldNames[f] + u" is not a time: " + raw);
        return out;
    }

    NaxmlJournalReader reader;
    NaxmlLineSink& sink;
    NaxmlReadSummary& summary;
    std::vector<Frame> frames;
    // Raw UTF-8 as read; a field stays filled after its element closes, until began clears it for
    // the next use.
    std::array<std::string, FieldCount> fields;
    int keptField = -1;
    NaxmlSaleEvent event;
    NaxmlMovement movement;
    int position = 0, place = 0;
    std::size_t detailStart = 0;
    qelString problem;
};

}  // namespace

// An empty text is valid and gives an empty date. out is emptied first, so it holds nothing when
// false is returned.
bool readJournalDate(const qelString& text, qelString& out) {
    qelString trimmed = text;
    trimmed.trim();
    out = qelString();
    if (trimmed.isEmpty()) return true;
    qelString date = normalizeDate(trimmed);
    if (date.length() != 8 || !allDigits(date)) return false;
    // Eight digits alone are not enough: 20240230 passes the check above and is refused here.
    if (!isValidDate(date.left(4).toInt(), date.mid(4, 2).toInt(), date.mid(6, 2).toInt())) return false;
    out = date;
    return true;
}

bool readJournalTime(const qelString& text, qelString& out) {
    qelString trimmed = text;
    trimmed.trim();
    out = qelString();
    if (trimmed.isEmpty()) return true;
    // Hours and minutes alone ("13:45") are on the full minute.
    std::vector<qelString> parts;
    trimmed.split(parts, qelString(u":"));
    // "13:45" has two parts and is normalized as "13:45:00"; any other number of parts goes
    // through as it is.
    qelString time = parts.size() == 2 ? normalizeTime(trimmed + u":00") : normalizeTime(trimmed);
    if (time.length() != 6 || !allDigits(time)) return false;
    // The two-digit pairs are checked as hours, minutes and seconds: 235959 is accepted, 240000
    // and 235960 are not.
    if (time.left(2).toInt() > 23 || time.mid(2, 2).toInt() > 59 || time.mid(4, 2).toInt() > 59) return false;
    out = time;
    return true;
}

// An empty or blank text counts as 0 and is no error, so a missing price or amount does not fail
// the file.
bool readJournalNumber(const qelString& text, double& out) {
    qelString trimmed = text;
    trimmed.trim();
    out = 0;
    if (trimmed.isEmpty()) return true;
    // A journal writes its decimals plain: no currency sign, no separators.
    qelString refused;
    return qelAmountText::read(trimmed, qelAmountText::plainStyle(), out, refused);
}

// The summary is reset first, so one used for an earlier file starts clean; it is filled during
// the walk and may be partly filled when false is returned.
bool parseNaxmlJournal(const qelString& path, NaxmlLineSink& sink, NaxmlReadSummary& summary, qelString& message) {
    summary = NaxmlReadSummary();
    JournalWalker walker(sink, summary);
    return walker.read(path, message);
}
