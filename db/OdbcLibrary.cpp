#include "db/OdbcLibrary.h"

namespace {

template <class Function>
struct Refusal;

template <class... Arguments>
struct Refusal<SQLRETURN (*)(Arguments...)> {
    static SQLRETURN call(Arguments...) { return SQL_INVALID_HANDLE; }
};

#define QEL_REFUSE_FUNCTION(name) name = &Refusal<decltype(name)>::call;

struct RefusingFunctions : OdbcFunctions {
    RefusingFunctions() { QEL_ODBC_FUNCTIONS(QEL_REFUSE_FUNCTION) }
};

}  // namespace

const OdbcFunctions& odbcApi(qelString* error) {
    // Looked up once: every ODBC call of the program comes here.
    static qelString missing;
    static const OdbcFunctions* const loaded = qelLibraryFunctions<OdbcFunctions>("libodbc.so.2", missing);
    if (loaded) return *loaded;
    if (error) *error = missing;
    static const RefusingFunctions refusing;
    return refusing;
}
