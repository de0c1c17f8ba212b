/*
 * Keeps the report factory in one function-local static, so it can be installed even during static
 * initialisation.
 */
#include "ui/tables/qelRowReport.h"

namespace {

qelRowReport::Factory& factory() {
    static qelRowReport::Factory made;
    return made;
}

}  // namespace

void qelRowReport::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<qelRowReport> qelRowReport::create() { return factory() ? factory()() : nullptr; }
