#include "db/qelSqliteStatement.h"

#include <sqlite3.h>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "db/qelKeptRoom.h"
#include "foundation/qelString.h"

namespace {

bool onlyBlanksFrom(std::u16string_view sql, size_t from) {
    for (size_t i = from; i < sql.size(); ++i) {
        char16_t c = sql[i];
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u';') return false;
    }
    return true;
}

#if defined(__SSE2__) && defined(__x86_64__)
// The eight (or four) units at wide narrowed into out: their bits gathered
// in highs, and how the bytes differ from those out held in differs.
template <size_t units>
[[gnu::always_inline]] inline void narrowBlock(const char16_t* wide, char* out, __m128i& highs, uint64_t& differs) {
    static_assert(units == 8 || units == 4);
    using Bytes = std::conditional_t<units == 8, uint64_t, uint32_t>;
    const auto* at = reinterpret_cast<const __m128i*>(wide);
    const __m128i read = units == 8 ? _mm_loadu_si128(at) : _mm_loadl_epi64(at);
    highs = _mm_or_si128(highs, read);
    const __m128i packed = _mm_packus_epi16(read, read);
    Bytes bytes = 0;
    if constexpr (units == 8) bytes = static_cast<Bytes>(_mm_cvtsi128_si64(packed));
    else bytes = static_cast<Bytes>(_mm_cvtsi128_si32(packed));
    Bytes was = 0;
    std::memcpy(&was, out, sizeof was);
    differs |= was ^ bytes;
    std::memcpy(out, &bytes, sizeof bytes);
}
#endif

// The units narrowed into out (room for n bytes); unlike tells whether they
// differ from the bytes out held. True when the units are all ASCII, and
// only then is the narrowed text theirs.
[[gnu::always_inline]] inline bool narrowInto(const char16_t* wide, size_t n, char* out, bool& unlike) {
#if defined(__SSE2__) && defined(__x86_64__)
    // Eight units at a time; a text that does not end on eight takes its
    // last eight again, over the bytes just written (where they stand the
    // same). A shorter text takes four at a time the same way.
    __m128i highs = _mm_setzero_si128();
    uint64_t differs = 0;
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) narrowBlock<8>(wide + i, out + i, highs, differs);
        if (i < n) narrowBlock<8>(wide + n - 8, out + n - 8, highs, differs);
    } else if (n >= 4) {
        narrowBlock<4>(wide, out, highs, differs);
        narrowBlock<4>(wide + n - 4, out + n - 4, highs, differs);
    } else {
        for (size_t i = 0; i < n; ++i) {
            const char16_t c = wide[i];
            highs = _mm_or_si128(highs, _mm_cvtsi32_si128(c));
            differs |= static_cast<uint64_t>(static_cast<unsigned char>(out[i]) ^ c);
            out[i] = static_cast<char>(c);
        }
    }
    unlike = differs != 0;
    const __m128i beyondAscii = _mm_and_si128(highs, _mm_set1_epi16(static_cast<short>(0xff80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(beyondAscii, _mm_setzero_si128())) == 0xffff;
#else
    char16_t high = 0;
    uint64_t differs = 0;
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = wide[i];
        high |= c;
        differs |= static_cast<uint64_t>(static_cast<unsigned char>(out[i]) ^ c);
        out[i] = static_cast<char>(c);
    }
    unlike = differs != 0;
    return high < 0x80;
#endif
}

}  // namespace

qelSqliteStatement::~qelSqliteStatement() { finalize(); }

std::u16string qelSqliteStatement::messageOf(sqlite3* db) {
    if (!db) return u"no database is open";
    const void* m = sqlite3_errmsg16(db);
    return m ? std::u16string(static_cast<const char16_t*>(m)) : std::u16string();
}

bool qelSqliteStatement::prepare(sqlite3* db, std::u16string_view sql, const qelSqlParams& params, size_t start,
                                 long* tail, size_t* paramsUsed) {
    finalize();
    error.clear();
    connection = db;
    if (tail) *tail = -1;
    if (paramsUsed) *paramsUsed = 0;
    if (!db) {
        error = u"no database is open";
        return false;
    }
    const char16_t* begin = sql.data() + start;
    const size_t units = sql.size() - start;
    size_t next = 0;
    // An ASCII text is narrowed here into kept room: SQLite would make its
    // own UTF-8 copy of the units for every statement, and a byte of it
    // stands where its unit stands. The room's closing zero is passed too,
    // so that SQLite reads the text where it is.
    utf8.resize(units);
    bool unlike = true;
    int rc = SQLITE_OK;
    if (narrowInto(begin, units, utf8.data(), unlike)) {
        const char* rest = nullptr;
        rc = sqlite3_prepare_v2(db, utf8.data(), static_cast<int>(units + 1), &statement, &rest);
        next = start + static_cast<size_t>(rest ? rest - utf8.data() : 0);
    } else {
        const void* rest = nullptr;
        rc = sqlite3_prepare16_v2(db, begin, static_cast<int>(units * sizeof(char16_t)), &statement, &rest);
        next = rest ? static_cast<size_t>(static_cast<const char16_t*>(rest) - sql.data()) : 0;
    }
    if (rc != SQLITE_OK || !statement) {
        error = messageOf(db);
        if (rc == SQLITE_OK || error.empty() || error == u"not an error") error = std::u16string(u"Error executing ").append(sql);
        finalize();
        return false;
    }
    if (tail && next > start && !onlyBlanksFrom(sql, next)) *tail = static_cast<long>(next);
    slots.assign(static_cast<size_t>(sqlite3_bind_parameter_count(statement)), Slot());
    if (!bind(params, 0, paramsUsed)) {
        finalize();
        return false;
    }
    return true;
}

bool qelSqliteStatement::bind(const qelSqlParams& params, size_t first, size_t* used) {
    int count = sqlite3_bind_parameter_count(statement);
    if (!used && static_cast<size_t>(count) != params.size()) {
        error = u"Wrong number of bound values for the statement";
        return false;
    }
    if (first + static_cast<size_t>(count) > params.size()) {
        error = u"Wrong number of bound values for the statement";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const qelSqlValue& v = params[first + static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.kind()) {
            case qelSqlValue::Text:
                if (!bindText(i + 1, v.text())) return false;
                break;
            case qelSqlValue::Real:
                if (!bindReal(i + 1, v.realValue())) return false;
                break;
            case qelSqlValue::Integer:
                forget(i + 1);
                rc = sqlite3_bind_int64(statement, i + 1, v.integerValue());
                break;
            default:
                forget(i + 1);
                rc = sqlite3_bind_null(statement, i + 1);
                break;
        }
        if (rc != SQLITE_OK) {
            error = messageOf(connection);
            return false;
        }
    }
    if (used) *used = static_cast<size_t>(count);
    return true;
}

bool qelSqliteStatement::rebind(const qelSqlParams& params) {
    if (!statement) return false;
    // Every placeholder is bound again: the old values need no clearing.
    rewind();
    return bind(params, 0, nullptr);
}

void qelSqliteStatement::rewind() {
    // A statement not stepped since its last reset stands at its start.
    if (statement && stepped) sqlite3_reset(statement);
    stepped = false;
}

bool qelSqliteStatement::bindTextAnew(int index, std::u16string_view text, uint64_t tag) {
    // Bound as the UTF-8 the file stores: converting here costs less than
    // SQLite's own conversion of UTF-16, and texts are mostly ASCII.
    if (index < 1 || static_cast<size_t>(index) > slots.size()) return bindBeyond(index, text);
    Slot& slot = slots[static_cast<size_t>(index) - 1];
    const size_t n = text.size();
    // Many columns of a row are empty, row after row.
    if (n == 0 && slot.kind == Slot::Text && slot.text.empty()) {
        slot.tag = tag;
        return true;
    }
    // The units go into the placeholder's room as they are compared with
    // what it holds: the same text stays bound as it is. A text that fits
    // the room it had is told without a call, so that this keeps no
    // registers across one.
    if (slot.kind != Slot::Text || slot.text.size() != n) return bindResized(slot, index, text, tag);
    bool unlike = true;
    if (!narrowInto(text.data(), n, slot.text.data(), unlike)) return bindBeyondAscii(slot, index, text);
    if (unlike) return bindNarrowed(slot, index, tag);
    slot.tag = tag;
    return true;
}

bool qelSqliteStatement::bindResized(Slot& slot, int index, std::u16string_view text, uint64_t tag) {
    slot.text.resize(text.size());
    bool unlike = true;
    if (!narrowInto(text.data(), text.size(), slot.text.data(), unlike)) return bindBeyondAscii(slot, index, text);
    return bindNarrowed(slot, index, tag);
}

bool qelSqliteStatement::bindNarrowed(Slot& slot, int index, uint64_t tag) {
    slot.forget();
    if (!bindSlot(slot, index)) return false;
    slot.kind = Slot::Text;
    slot.tag = tag;
    return true;
}

bool qelSqliteStatement::bindSlot(const Slot& slot, int index) {
    return sqlite3_bind_text(statement, index, slot.text.data(), static_cast<int>(slot.text.size()),
                             SQLITE_STATIC) == SQLITE_OK ||
           failed();
}

bool qelSqliteStatement::failed() {
    error = messageOf(connection);
    return false;
}

bool qelSqliteStatement::bindBeyondAscii(Slot& slot, int index, std::u16string_view text) {
    // Converted into the placeholder's room, and bound again each time: the
    // room does not hold the units to compare.
    wideToUtf8(text, slot.text);
    slot.forget();
    return bindSlot(slot, index);
}

bool qelSqliteStatement::bindBeyond(int index, std::u16string_view text) {
    // Beyond the placeholders: SQLite says why, from a copy.
    wideToUtf8(text, utf8);
    return sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK ||
           failed();
}

bool qelSqliteStatement::bindReal(int index, double value) {
    const bool own = index >= 1 && static_cast<size_t>(index) <= slots.size();
    if (own) {
        const Slot& slot = slots[static_cast<size_t>(index) - 1];
        if (slot.kind == Slot::Real && std::memcmp(&slot.real, &value, sizeof value) == 0) return true;
    }
    forget(index);
    if (sqlite3_bind_double(statement, index, value) == SQLITE_OK) {
        if (own) {
            Slot& slot = slots[static_cast<size_t>(index) - 1];
            slot.kind = Slot::Real;
            slot.real = value;
        }
        return true;
    }
    return failed();
}

int qelSqliteStatement::parameterCount() const { return statement ? sqlite3_bind_parameter_count(statement) : 0; }

qelSqliteStatement::StepResult qelSqliteStatement::step() {
    if (!statement) return Error;
    stepped = true;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return Row;
    if (rc == SQLITE_DONE) return Done;
    error = messageOf(connection);
    return Error;
}

void qelSqliteStatement::reset() {
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    stepped = false;
    forgetAll();
    // A kept statement does not hold on to the room of a large text (the
    // bindings are cleared, so SQLite no longer reads it).
    giveBackLargeRoom(utf8);
    for (Slot& slot : slots) giveBackLargeRoom(slot.text);
}

void qelSqliteStatement::rest() {
    rewind();
    giveBackLargeRoom(utf8);
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (roomBytes(slot.text) <= kKeptRoomBytes) continue;
        if (statement) sqlite3_bind_null(statement, static_cast<int>(i) + 1);
        slot.forget();
        giveBackLargeRoom(slot.text);
    }
}

size_t qelSqliteStatement::heldBytes() const {
    size_t bytes = roomBytes(utf8);
    for (const Slot& slot : slots) bytes += roomBytes(slot.text);
    return bytes;
}

void qelSqliteStatement::finalize() {
    if (statement) sqlite3_finalize(statement);
    statement = nullptr;
    stepped = false;
    forgetAll();
}

int qelSqliteStatement::columnCount() const { return statement ? sqlite3_column_count(statement) : 0; }

std::u16string qelSqliteStatement::columnName(int index) const {
    const void* n = statement ? sqlite3_column_name16(statement, index) : nullptr;
    return n ? std::u16string(static_cast<const char16_t*>(n)) : std::u16string();
}

int qelSqliteStatement::columnType(int index) const { return statement ? sqlite3_column_type(statement, index) : 5; }

int qelSqliteStatement::columnBytes(int index) const { return statement ? sqlite3_column_bytes(statement, index) : 0; }

bool qelSqliteStatement::columnIsNull(int index) const { return columnType(index) == SQLITE_NULL; }

std::u16string_view qelSqliteStatement::columnText(int index) const {
    if (!statement) return {};
    const void* t = sqlite3_column_text16(statement, index);
    if (!t) return {};
    int bytes = sqlite3_column_bytes16(statement, index);
    return std::u16string_view(static_cast<const char16_t*>(t), static_cast<size_t>(bytes) / sizeof(char16_t));
}

qelString qelSqliteStatement::columnValue(int index) const {
    qelString value;
    columnValue(index, value);
    return value;
}

void qelSqliteStatement::columnValue(int index, qelString& value) const {
    if (!statement) {
        value.assignView({});
        return;
    }
    readValue(sqlite3_column_value(statement, index), value);
}

void qelSqliteStatement::readRow(std::vector<qelString>& values) const {
    const int count = columnCount();
    values.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) readValue(sqlite3_column_value(statement, i), values[static_cast<size_t>(i)]);
}

// The value is asked once for its column's value and read through it: each
// column call looks the column up again. The statement is used by one
// thread at a time, as its connection is.
void qelSqliteStatement::readValue(sqlite3_value* cell, qelString& value) {
    const int type = sqlite3_value_type(cell);
    if (type == SQLITE_NULL) {
        value.assignView({});
        return;
    }
    if (type == SQLITE_BLOB) {
        readBlob(cell, value);
        return;
    }
    // Texts and digits are widened straight into the value's own room.
    if (type == SQLITE_INTEGER) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, sqlite3_value_int64(cell));
        value.assignUtf8(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
        return;
    }
    value.assignUtf8(textBytes(cell));
}

std::string_view qelSqliteStatement::textBytes(sqlite3_value* cell) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    if (!text) return {};
    std::string_view bytes(text, static_cast<size_t>(sqlite3_value_bytes(cell)));
    // Few values begin or end with a blank: only those are looked through.
    if (!bytes.empty() && (bytes.front() == ' ' || bytes.back() == ' ')) {
        const size_t first = bytes.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        bytes = bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
    }
    return bytes;
}

bool qelSqliteStatement::columnUtf8(int index, std::string_view& bytes) const {
    bytes = {};
    if (!statement) return true;
    sqlite3_value* cell = sqlite3_column_value(statement, index);
    const int type = sqlite3_value_type(cell);
    if (type == SQLITE_INTEGER || type == SQLITE_BLOB) return false;
    if (type != SQLITE_NULL) bytes = textBytes(cell);
    return true;
}

void qelSqliteStatement::readBlob(sqlite3_value* cell, qelString& value) {
    const void* units = sqlite3_value_text16(cell);
    std::u16string_view wide;
    if (units)
        wide = std::u16string_view(static_cast<const char16_t*>(units),
                                   static_cast<size_t>(sqlite3_value_bytes16(cell)) / sizeof(char16_t));
    const size_t from = wide.find_first_not_of(u' ');
    value.assignView(from == std::u16string_view::npos ? std::u16string_view()
                                                       : wide.substr(from, wide.find_last_not_of(u' ') - from + 1));
}

bool qelSqliteStatement::columnNumber(int index, double& number) const {
    sqlite3_value* cell = statement ? sqlite3_column_value(statement, index) : nullptr;
    const int type = cell ? sqlite3_value_type(cell) : SQLITE_NULL;
    if (type == SQLITE_NULL) {
        number = 0.0;
        return true;
    }
    if (type == SQLITE_INTEGER) {
        number = static_cast<double>(sqlite3_value_int64(cell));
        return true;
    }
    if (type != SQLITE_FLOAT) return false;
    // A real's text holds 15 digits: the nearest real to a decimal of at
    // most 15 digits reads back as itself, others may not.
    const double real = sqlite3_value_double(cell);
    double scale = 1.0;
    for (int decimals = 0; decimals <= 4; ++decimals, scale *= 10.0) {
        const double scaled = std::nearbyint(real * scale);
        if (std::fabs(scaled) < 1e15 && scaled / scale == real) {
            number = real;
            return true;
        }
    }
    return false;
}

long long qelSqliteStatement::columnInt64(int index) const { return statement ? sqlite3_column_int64(statement, index) : 0; }

bool qelSqliteStatement::executeAll(sqlite3* db, const std::u16string& sql, const qelSqlParams& params,
                                    std::u16string& error) {
    size_t start = 0;
    size_t consumed = 0;
    qelSqliteStatement s;
    while (true) {
        long tail = -1;
        size_t used = 0;
        qelSqlParams rest(params.begin() + static_cast<long>(std::min(consumed, params.size())), params.end());
        if (!s.prepare(db, sql, rest, start, &tail, &used)) {
            error = s.errorText();
            return false;
        }
        consumed += used;
        while (true) {
            StepResult r = s.step();
            if (r == Error) {
                error = s.errorText();
                return false;
            }
            if (r == Done) break;
        }
        s.finalize();
        if (tail < 0) break;
        start = static_cast<size_t>(tail);
    }
    if (consumed != params.size()) {
        error = u"Wrong number of bound values for the statement";
        return false;
    }
    return true;
}
