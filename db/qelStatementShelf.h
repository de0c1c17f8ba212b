#pragma once
// Prepared statements kept by their text for the next use. A statement is
// lent to one user at a time: while it is out it is not on the shelf, so a
// second user of the same text prepares its own. The shelf starts over when
// it is full, and it knows the generation of the connection (or schema) its
// statements belong to: a statement of an earlier one is dropped when it is
// given back.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "db/qelSqlTextHash.h"

template <typename Statement>
class qelStatementShelf {
public:
    // The kept statement of sql, or null when none is kept. Its place stays
    // on the shelf (empty while lent), so that giving it back allocates nothing.
    std::unique_ptr<Statement> take(std::u16string_view sql) {
        auto found = statements.find(sql);
        if (found == statements.end()) return nullptr;
        return std::move(found->second);
    }
    // Where a statement taken from the shelf goes back, found without its
    // text while the shelf has not started over since.
    struct Place {
        std::unique_ptr<Statement>* at = nullptr;
        unsigned start = 0;
    };
    // The same as take, with the statement's place written to place (none
    // when no statement is kept).
    std::unique_ptr<Statement> take(std::u16string_view sql, Place& place) {
        place = Place();
        auto found = statements.find(sql);
        if (found == statements.end()) return nullptr;
        place = {&found->second, starts};
        return std::move(found->second);
    }
    // Gives the statement back to its place; false (the statement kept by
    // the caller) when the shelf started over since it was taken.
    bool giveBack(const Place& place, std::unique_ptr<Statement>& statement, unsigned generationOfStatement) {
        if (!place.at || place.start != starts) return false;
        if (statement && generationOfStatement == currentGeneration) *place.at = std::move(statement);
        statement.reset();
        return true;
    }
    // Keeps a statement, ready for its next use, for the next take of sql.
    void giveBack(std::u16string_view sql, std::unique_ptr<Statement> statement, unsigned generationOfStatement) {
        if (!statement || generationOfStatement != currentGeneration) return;
        auto found = statements.find(sql);
        if (found != statements.end()) {
            found->second = std::move(statement);
            return;
        }
        if (statements.size() >= kMaxStatements) startOver();
        statements.emplace(std::u16string(sql), std::move(statement));
    }
    // Drops every kept statement; those still lent are dropped when they come back.
    void forget() {
        startOver();
        ++currentGeneration;
    }
    unsigned generation() const { return currentGeneration; }
    // The room every kept statement holds (Statement::heldBytes).
    size_t heldBytes() const {
        size_t bytes = 0;
        for (const auto& kept : statements)
            if (kept.second) bytes += kept.second->heldBytes();
        return bytes;
    }

private:
    // More distinct statements than this in one session are rare.
    static constexpr size_t kMaxStatements = 64;

    void startOver() {
        statements.clear();
        ++starts;
    }

    std::unordered_map<std::u16string, std::unique_ptr<Statement>, qelSqlTextHash, qelSqlTextEqual> statements;
    unsigned currentGeneration = 0;
    // How often the shelf started over: the places taken before are gone.
    unsigned starts = 0;
};
