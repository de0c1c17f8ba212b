#include "app/editions/gas/NaxmlJournal.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "foundation/qelDateTime.h"
#include "foundation/qelXml.h"

using tinyxml2::XMLElement;

namespace {

bool allDigits(const qelString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (!text.isDigitAt(i)) return false;
    return true;
}

// Reads one file; the first problem found ends the reading.
class JournalReader {
public:
    JournalReader(const qelXml& xml, NaxmlJournal& journal) : xml(xml), journal(journal) {}

    bool read(qelString& message) {
        readSaleEvents();
        readMovement();
        if (!problem.isEmpty()) {
            message = problem;
            return false;
        }
        if (!journal.hasJournal && !journal.hasMovement) {
            message = u"The file holds neither a sales journal nor a fuel grade movement report.";
            return false;
        }
        return true;
    }

private:
    qelString text(const char16_t* name, XMLElement* parent) const { return xml.getChildText(name, parent); }

    void fail(const qelString& why) {
        if (problem.isEmpty()) problem = why;
    }

    double number(const char16_t* name, XMLElement* parent) {
        double value = 0;
        qelString raw = text(name, parent);
        if (!readJournalNumber(raw, value)) fail(qelString(u"The value of ") + name + u" is not a number: " + raw);
        return value;
    }

    qelString date(const char16_t* name, XMLElement* parent) {
        qelString out, raw = text(name, parent);
        if (!readJournalDate(raw, out)) fail(qelString(u"The value of ") + name + u" is not a date: " + raw);
        return out;
    }

    qelString time(const char16_t* name, XMLElement* parent) {
        qelString out, raw = text(name, parent);
        if (!readJournalTime(raw, out)) fail(qelString(u"The value of ") + name + u" is not a time: " + raw);
        return out;
    }

    void readSaleEvents() {
        XMLElement* event = xml.findElement(u"JournalReport/SaleEvent", nullptr);
        if (xml.findElement(u"JournalReport", nullptr)) journal.hasJournal = 1;
        for (; event && problem.isEmpty(); event = xml.nextSiblingElement(u"SaleEvent", event)) {
            NaxmlEvent head;
            head.cashierId = text(u"CashierID", event);
            head.registerId = text(u"RegisterID", event);
            head.transactionId = text(u"TransactionID", event);
            head.eventDate = date(u"EventStartDate", event);
            head.eventTime = time(u"EventStartTime", event);
            int position = 0;
            XMLElement* line = xml.findElement(u"TransactionDetailGroup/TransactionLine", event);
            for (; line && problem.isEmpty(); line = xml.nextSiblingElement(u"TransactionLine", line)) {
                head.lineSequence = qelString::fromInt(++position);
                if (xml.getAttribute(u"status", line).equalsNoCaseCStr(u"cancel")) {
                    ++journal.cancelledLines;
                    continue;
                }
                readLine(head, line);
            }
        }
    }

    void readLine(const NaxmlEvent& head, XMLElement* line) {
        if (XMLElement* item = xml.firstChildElement(u"ItemLine", line)) {
            NaxmlItemLine l;
            static_cast<NaxmlEvent&>(l) = head;
            if (XMLElement* code = xml.firstChildElement(u"ItemCode", item)) {
                l.posCode = text(u"POSCode", code);
                l.posCodeFormat = text(u"POSCodeFormat", code);
            }
            l.description = text(u"Description", item);
            l.regularSellPrice = number(u"RegularSellPrice", item);
            l.actualSalesPrice = number(u"ActualSalesPrice", item);
            l.sellingUnits = number(u"SellingUnits", item);
            l.salesAmount = number(u"SalesAmount", item);
            l.adjustmentAmount = (l.actualSalesPrice * l.sellingUnits) - (l.sellingUnits * l.regularSellPrice);
            journal.itemLines.push_back(l);
        } else if (XMLElement* tax = xml.firstChildElement(u"TransactionTax", line)) {
            NaxmlTaxLine l;
            static_cast<NaxmlEvent&>(l) = head;
            l.taxLevelId = text(u"TaxLevelID", tax);
            l.taxableSalesAmount = number(u"TaxableSalesAmount", tax);
            l.taxCollectedAmount = number(u"TaxCollectedAmount", tax);
            journal.taxLines.push_back(l);
        } else if (XMLElement* tender = xml.firstChildElement(u"TenderInfo", line)) {
            NaxmlTenderLine l;
            static_cast<NaxmlEvent&>(l) = head;
            if (XMLElement* kind = xml.firstChildElement(u"Tender", tender)) l.tenderCode = text(u"TenderCode", kind);
            l.tenderAmount = number(u"TenderAmount", tender);
            journal.tenderLines.push_back(l);
        } else if (XMLElement* fuel = xml.firstChildElement(u"FuelLine", line)) {
            NaxmlFuelLine l;
            static_cast<NaxmlEvent&>(l) = head;
            l.fuelGradeId = text(u"FuelGradeID", fuel);
            l.fuelPositionId = text(u"FuelPositionID", fuel);
            l.volume = number(u"SalesQuantity", fuel);
            l.amount = number(u"SalesAmount", fuel);
            journal.fuelLines.push_back(l);
        }
    }

    void readMovement() {
        if (xml.findElement(u"FuelGradeMovement", nullptr)) journal.hasMovement = 1;
        NaxmlEvent head;
        if (XMLElement* header = xml.findElement(u"FuelGradeMovement/MovementHeader", nullptr)) {
            head.eventDate = date(u"BeginDate", header);
            head.eventTime = time(u"BeginTime", header);
        }
        int place = 0;
        XMLElement* detail = xml.findElement(u"FuelGradeMovement/FGMDetail", nullptr);
        for (; detail && problem.isEmpty(); detail = xml.nextSiblingElement(u"FGMDetail", detail)) {
            qelString grade = text(u"FuelGradeID", detail);
            XMLElement* summary = xml.firstChildElement(u"FGMPositionSummary", detail);
            for (; summary && problem.isEmpty(); summary = xml.nextSiblingElement(u"FGMPositionSummary", summary)) {
                NaxmlFuelLine l;
                static_cast<NaxmlEvent&>(l) = head;
                l.lineSequence = qelString(u"M") + qelString::fromInt(++place);
                l.fuelGradeId = grade;
                l.fuelPositionId = text(u"FuelPositionID", summary);
                l.fromMovement = 1;
                if (XMLElement* totals = xml.firstChildElement(u"FGMSalesTotals", summary)) {
                    l.volume = number(u"FuelGradeSalesVolume", totals);
                    l.amount = number(u"FuelGradeSalesAmount", totals);
                }
                journal.fuelLines.push_back(l);
            }
        }
    }

    const qelXml& xml;
    NaxmlJournal& journal;
    qelString problem;
};

}  // namespace

bool readJournalDate(const qelString& text, qelString& out) {
    qelString trimmed = text;
    trimmed.trim();
    out = qelString();
    if (trimmed.isEmpty()) return true;
    qelString date = normalizeDate(trimmed);
    if (date.length() != 8 || !allDigits(date)) return false;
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
    qelString time = parts.size() == 2 ? normalizeTime(trimmed + u":00") : normalizeTime(trimmed);
    if (time.length() != 6 || !allDigits(time)) return false;
    if (time.left(2).toInt() > 23 || time.mid(2, 2).toInt() > 59 || time.mid(4, 2).toInt() > 59) return false;
    out = time;
    return true;
}

bool readJournalNumber(const qelString& text, double& out) {
    qelString trimmed = text;
    trimmed.trim();
    out = 0;
    if (trimmed.isEmpty()) return true;
    std::string narrow = trimmed.toUtf8();
    for (char c : narrow)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    char* end = nullptr;
    double value = std::strtod(narrow.c_str(), &end);
    if (end != narrow.c_str() + narrow.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseNaxmlJournal(const qelString& path, NaxmlJournal& journal, qelString& message) {
    journal.clear();
    qelXml xml;
    if (!xml.loadFile(path)) {
        message = qelString::fromUtf8(xml.errorText());
        return false;
    }
    try {
        JournalReader reader(xml, journal);
        return reader.read(message);
    } catch (const std::exception&) {
        message = u"The file is too large to be read.";
        return false;
    }
}
